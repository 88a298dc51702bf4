/*
 * Exposes a statement's values through one object while the values themselves stay in the contents
 * of the profile's sheets. An access finds the sheet by its number, casts the content to the
 * expected type and then answers nullptr or throws, depending on the method. The two period
 * setters also rebuild the month list from what the sheet now holds. Closing saves first and drops
 * the profile only on success, after which the sheet properties throw until another profile is
 * set.
 */
#include "statement/Demonstrativo.h"

#include "core/Texto.h"
#include "model/motor/E_FichaCredito.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_Meses.h"
#include "statement/P_Demonstrativo.h"

namespace zezav {

Demonstrativo::Demonstrativo(std::shared_ptr<P_Demonstrativo> persistencia, std::shared_ptr<S_Meses> meses)
    : mPersistencia(std::move(persistencia)), mServicoMeses(std::move(meses)) {
    // reconstruirMeses calls this service without a null check, so it must exist from construction
    // on.
    if (!mServicoMeses) mServicoMeses = std::make_shared<S_Meses>();
}

// Releases the profile while the other members are still alive: its contents may hold a plain
// pointer to this statement. Nothing is saved here; a caller that wants the data kept calls fechar
// or salvar first.
Demonstrativo::~Demonstrativo() { liberar(); }

bool Demonstrativo::salvar() {
    if (!mPersistencia) {
        depurar(rotuloErro("Demonstrativo - salvar", 91, "sem serviço de gravação", "Demonstrativo"));
        return false;
    }
    return mPersistencia->salvar(*this);
}

bool Demonstrativo::fechar() {
    // A statement without a profile counts as closed already, so a second call succeeds and writes
    // nothing.
    if (!mPerfil) return true;
    if (!salvar()) return false;
    liberar();
    return true;
}

// Drops the profile alone: the month list and the file path keep their values, and pointers
// obtained from ConteudoFicha or DadosIniciais dangle from here on.
void Demonstrativo::liberar() { mPerfil.reset(); }

void Demonstrativo::Carregando(bool carregando) {
    if (!mPerfil) return;
    for (const auto& e : mPerfil->Fichas())
        if (e.valor && e.valor->conteudo()) e.valor->conteudo()->Carregando(carregando);
}

// The pointer is borrowed from the profile and lasts as long as that profile does.
IConteudoValor* Demonstrativo::ConteudoFicha(std::string_view numero) const {
    if (!mPerfil) return nullptr;
    Ficha* ficha = mPerfil->ObterFichaPorNumero(std::string(numero));
    return ficha ? ficha->conteudo() : nullptr;
}

E_FichaDadosIniciais* Demonstrativo::DadosIniciais() const {
    // The cast answers nullptr for a missing content as well as for one of another type, so
    // callers have a single case to test.
    return dynamic_cast<E_FichaDadosIniciais*>(ConteudoFicha(S_Ficha::cDadosIniciais));
}

E_FichaDadosCadastrais* Demonstrativo::DadosCadastrais() const {
    return dynamic_cast<E_FichaDadosCadastrais*>(ConteudoFicha(S_Ficha::cDadosCadastrais));
}

E_FichaDadosIniciais& Demonstrativo::dadosIniciais() const {
    if (auto* c = DadosIniciais()) return *c;
    // The same nullptr has two causes, and mPerfil tells them apart: set means the sheet is
    // lacking, empty means the statement was closed or never given a profile.
    throw ErroDemonstrativo(mPerfil ? "o perfil do demonstrativo não tem a ficha 01"
                                    : "o demonstrativo está fechado");
}

E_FichaDadosCadastrais& Demonstrativo::dadosCadastrais() const {
    if (auto* c = DadosCadastrais()) return *c;
    throw ErroDemonstrativo(mPerfil ? "o perfil do demonstrativo não tem a ficha 02"
                                    : "o demonstrativo está fechado");
}

std::shared_ptr<ColecaoCreditos> Demonstrativo::CreditosSelecionados(std::string_view numeroFicha) {
    auto* c = dynamic_cast<E_FichaCredito*>(ConteudoFicha(numeroFicha));
    return c ? c->CreditosSelecionados() : nullptr;
}

std::shared_ptr<ColecaoRetidos> Demonstrativo::RetidosSelecionados(std::string_view numeroFicha) {
    auto* c = dynamic_cast<E_FichaRetido*>(ConteudoFicha(numeroFicha));
    return c ? c->RetidosSelecionados() : nullptr;
}

void Demonstrativo::reconstruirMeses() {
    const std::string inicio = PeriodoInicial(), fim = PeriodoFinal();
    // With either end blank the current list stays as it is. Otherwise a new collection replaces
    // it, so a holder of the earlier shared pointer keeps the old months.
    if (aparar(inicio).empty() || aparar(fim).empty()) return;
    mMeses = std::make_shared<ColecaoMeses>(mServicoMeses->ObterMesesDoPeriodo(inicio, fim));
}

std::string Demonstrativo::PeriodoInicial() const { return dadosIniciais().PeriodoInicial(); }
void Demonstrativo::PeriodoInicial(const std::string& valor) {
    // The sheet is written before the rebuild because reconstruirMeses reads both ends back from
    // it. Writing the start while the end is blank builds nothing; the later write of the end then
    // builds the list.
    dadosIniciais().PeriodoInicial(valor);
    reconstruirMeses();
}
std::string Demonstrativo::PeriodoFinal() const { return dadosIniciais().PeriodoFinal(); }
void Demonstrativo::PeriodoFinal(const std::string& valor) {
    dadosIniciais().PeriodoFinal(valor);
    reconstruirMeses();
}

std::string Demonstrativo::NomeEmpresarial() const { return dadosCadastrais().NomeEmpresarial(); }
void Demonstrativo::NomeEmpresarial(const std::string& valor) { dadosCadastrais().NomeEmpresarial(valor); }

// The other properties read and write the property of the same name of sheet "01".
#define ZEZAV_PROPRIEDADE_FICHA_01(nome)                                            \
    std::string Demonstrativo::nome() const { return dadosIniciais().nome(); }     \
    void Demonstrativo::nome(const std::string& valor) { dadosIniciais().nome(valor); }

// Each line expands to a getter and a setter. These setters pass the value on and leave the month
// list alone, which is why the two period properties are written out by hand above.
ZEZAV_PROPRIEDADE_FICHA_01(CNPJ)
ZEZAV_PROPRIEDADE_FICHA_01(Periodicidade)
ZEZAV_PROPRIEDADE_FICHA_01(MesAno)
ZEZAV_PROPRIEDADE_FICHA_01(SituacaoEspecial)
ZEZAV_PROPRIEDADE_FICHA_01(DataSituacaoEspecial)
ZEZAV_PROPRIEDADE_FICHA_01(Tipo)
ZEZAV_PROPRIEDADE_FICHA_01(QualificacaoPJ)
ZEZAV_PROPRIEDADE_FICHA_01(TipoEntidade)
ZEZAV_PROPRIEDADE_FICHA_01(Desenquadramento)
ZEZAV_PROPRIEDADE_FICHA_01(DataDesenquadramento)
ZEZAV_PROPRIEDADE_FICHA_01(InclusaoSimples)
ZEZAV_PROPRIEDADE_FICHA_01(DataInclusao)
ZEZAV_PROPRIEDADE_FICHA_01(RegimeApuracao)
ZEZAV_PROPRIEDADE_FICHA_01(RegimeApuracaoCreditosImportacao)
ZEZAV_PROPRIEDADE_FICHA_01(AliquotasDiferenciadasContribuinte)
ZEZAV_PROPRIEDADE_FICHA_01(AliquotasDiferenciadasSubstituto)
ZEZAV_PROPRIEDADE_FICHA_01(AliquotasUnidadeProdutoContribuinte)
ZEZAV_PROPRIEDADE_FICHA_01(AliquotasUnidadeProdutoSubstituto)
ZEZAV_PROPRIEDADE_FICHA_01(AdicaoContribuicaoDiferida)
ZEZAV_PROPRIEDADE_FICHA_01(DiferimentoContribuicao)
ZEZAV_PROPRIEDADE_FICHA_01(CreditosTransferidosSucedidas)
ZEZAV_PROPRIEDADE_FICHA_01(ContribuicoesCreditosDifSucedidas)
ZEZAV_PROPRIEDADE_FICHA_01(DescontoCreditosTransferidosSucedidas)

#undef ZEZAV_PROPRIEDADE_FICHA_01

}  // namespace zezav
