// Fuzzing target of the import checks: any bytes as an import file go through the structure
// check and, record by record, through the check of their sheet. Nothing may crash, no
// exception may escape and nothing is written; a file that passes the structure check must
// name a stored statement of digits, capitals and hyphens only.
//
// libFuzzer calls LLVMFuzzerTestOneInput directly (clang, -fsanitize=fuzzer); the test suite
// calls it with a seeded mutator, a bounded number of times.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "import/ArquivoImportacao.h"
#include "import/ChecagensFichaLinha.h"
#include "import/ChecagensListaCredito.h"
#include "import/LeiturasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "statement/LayoutRegistro.h"
#include "statement/LayoutsDemonstrativo.h"

namespace {

using namespace zezav;

const P_DemonstrativoImportacao& importacao() {
    static const std::unique_ptr<P_DemonstrativoImportacao> p = [] {
        auto r = std::make_unique<P_DemonstrativoImportacao>();
        r->ServicoMensagem(std::make_shared<S_Mensagem>());
        return r;
    }();
    return *p;
}

bool nomeGeradoValido(const std::string& nome) {
    static const std::regex forma("[0-9A-Z-]+\\.DEM");
    return std::regex_match(nome, forma);
}

// The statement values phase II would take from the key record.
ValoresDemonstrativo valoresDoR01(std::string_view r01) {
    RegistroLido r(layoutRegistro(FamiliaRegistro::DadosIniciais), r01);
    ValoresDemonstrativo d;
    for (auto [campo, destino] : {std::pair{"CNPJ", &d.CNPJ}, {"MesAno", &d.MesAno}, {"PeriodoFinal", &d.PeriodoFinal},
                                  {"RegimeApuracao", &d.RegimeApuracao},
                                  {"RegimeApuracaoCreditosImportacao", &d.RegimeApuracaoCreditosImportacao},
                                  {"AdicaoContribuicaoDiferida", &d.AdicaoContribuicaoDiferida},
                                  {"DiferimentoContribuicao", &d.DiferimentoContribuicao},
                                  {"CreditosTransferidosSucedidas", &d.CreditosTransferidosSucedidas},
                                  {"ContribuicoesCreditosDifSucedidas", &d.ContribuicoesCreditosDifSucedidas},
                                  {"DescontoCreditosTransferidosSucedidas", &d.DescontoCreditosTransferidosSucedidas}})
        *destino = r.texto(campo);
    d.QualificacaoPJ = r.inteiro("QualificacaoPJ").value_or(r.texto("QualificacaoPJ"));
    d.TipoEntidade = r.inteiro("TipoEntidade").value_or(r.texto("TipoEntidade"));
    return d;
}

}  // namespace

// Inputs that passed the structure check so far (the suite makes sure its mutants reach the
// generated name).
long gArquivosAprovadosFuzzImportacao = 0;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#ifdef ZEZAV_PROGRAMA
    if (zezav::Programa::pasta().empty()) zezav::Programa::pasta(ZEZAV_PROGRAMA);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace zezav;
    std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    const ArquivoImportacao arquivo(std::move(texto));
    const P_DemonstrativoImportacao& p = importacao();
    E_ListaPendenciasImportacao lista;
    std::string nome;
    // The extension switches the delivery-file rules on or off.
    const bool passou = p.validarImportacaoFaseI(arquivo, tamanho % 2 ? "fuzz.dec" : "fuzz.imp", lista, nome);
    if (passou) ++gArquivosAprovadosFuzzImportacao;
    if (passou && !nomeGeradoValido(nome)) std::abort();
    if (passou != (lista.QuantidadePendencias() == 0)) std::abort();

    // Phase II reads the same records: each through its sheet's check.
    const ValoresDemonstrativo d = valoresDoR01(arquivo.Registro(2));
    const std::string versao(campoRegistro(arquivo.Registro(1), 36, 3));
    std::string v08A, v08B;
    for (int n = 2; n <= arquivo.Quantidade(); ++n) {
        const std::string_view registro = arquivo.Registro(n);
        const std::string tipo(registro.substr(0, 4));
        std::string ficha = tipo.size() > 1 ? tipo.substr(1) : std::string();
        while (!ficha.empty() && ficha.back() == ' ') ficha.pop_back();
        E_ListaPendenciasImportacao itens;
        if (fichaLinhaImportacao(ficha))
            p.validarImportacaoFichaLinha(ficha, registro, d, n, tipo, itens, versao, &v08A, &v08B);
        else if (fichaCreditoImportacao(ficha))
            p.validarImportacaoFichaCredito(ficha, registro, d, n, tipo, itens);
    }
    return 0;
}
