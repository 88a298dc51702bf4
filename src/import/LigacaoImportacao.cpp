/*
 * Adapts the import persistence to the interface the statement service calls, and wires the two
 * together. ligarImportacao builds one persistence, gives it its services and places it behind an
 * adapter in the statement service. Calls then pass through that adapter unchanged, while
 * importacaoDemonstrativo goes the opposite way and recovers the persistence from the service.
 */
#include "import/LigacaoImportacao.h"

#include "import/P_DemonstrativoImportacao.h"
#include "servicos/F_Servicos.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

// The statement service's door, over the import persistence.
class CamadaImportacao final : public IImportacaoDemonstrativo {
public:
    // The pointer must not be null, because the forwarding methods dereference it without a test.
    explicit CamadaImportacao(std::shared_ptr<P_DemonstrativoImportacao> p) : mP(std::move(p)) {}

    bool validarImportacaoFaseI(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                                std::string& nomeArquivoCriado) override {
        return mP->validarImportacaoFaseI(arquivo, pendencias, nomeArquivoCriado);
    }
    bool validarImportacaoFaseI(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                                E_ListaPendenciasImportacao& pendencias, std::string& nomeArquivoCriado) override {
        return mP->validarImportacaoFaseI(arquivo, nomeArquivo, pendencias, nomeArquivoCriado);
    }
    bool importarDemonstrativo(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                               std::unique_ptr<Demonstrativo>& demonstrativo, std::string& arquivoTemporario) override {
        return mP->importarDemonstrativo(arquivo, pendencias, demonstrativo, arquivoTemporario);
    }
    bool importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& pendencias,
                               std::unique_ptr<Demonstrativo>& demonstrativo, std::string& arquivoTemporario) override {
        return mP->importarDemonstrativo(arquivo, pendencias, demonstrativo, arquivoTemporario);
    }

    // Outside the interface, so a caller needs the concrete adapter type to reach it, hence the
    // cast in importacaoDemonstrativo.
    const std::shared_ptr<P_DemonstrativoImportacao>& persistencia() const { return mP; }

private:
    std::shared_ptr<P_DemonstrativoImportacao> mP;
};

}  // namespace

// The registry must already hold its services: their pointers are taken now, and the statement
// service is dereferenced at the end.
void ligarImportacao(F_Servicos& servicos) {
    auto p = std::make_shared<P_DemonstrativoImportacao>();
    p->ServicoMensagem(servicos.Mensagem());
    p->ServicoCNPJ(servicos.CNPJ());
    p->ServicoUF(servicos.UF());
    p->ServicoDemonstrativo(servicos.Demonstrativo());
    p->PersistenciaDemonstrativo(servicos.PerDemonstrativo());
    p->ServicoArquivo(servicos.Arquivo());
    p->ServicoProduto(servicos.Produto());
    p->ServicoCredito(servicos.Credito());
    p->ServicoReceita(servicos.Receita());
    p->ServicoTipoLogradouro(servicos.TipoLogradouro());
    // Comes last because p is moved into the adapter and is empty afterwards; any further setter
    // call belongs above.
    servicos.Demonstrativo()->Importacao(std::make_shared<CamadaImportacao>(std::move(p)));
}

// Only the routine's address is handed over; no service is touched at this point.
void registrarCamadaImportacao() { F_Servicos::registrarCamada("importacao", &ligarImportacao); }

// The cast gives null both when no adapter is set and when another implementation is in place.
// Otherwise the caller receives its own share of the persistence, which stays alive even if the
// adapter is replaced.
std::shared_ptr<P_DemonstrativoImportacao> importacaoDemonstrativo(const F_Servicos& servicos) {
    auto camada = std::dynamic_pointer_cast<CamadaImportacao>(servicos.Demonstrativo()->Importacao());
    return camada ? camada->persistencia() : nullptr;
}

}  // namespace zezav
