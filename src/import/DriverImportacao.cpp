// The import driver (phase II): the key from R01, the statement built in memory, the record loop
// with its dispatch table, the values carried from record to record, and the one save at the end
// into a temporary file that the import command puts in place.

#include <filesystem>
#include <map>
#include <unordered_map>

#include "core/Decimal.h"
#include "core/GravacaoAtomica.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "import/ArquivoImportacao.h"
#include "import/ChecagemRegistro.h"
#include "import/ChecagensDriver.h"
#include "import/LeiturasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaRetido.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"
#include "statement/Demonstrativo.h"
#include "statement/FichasProduto.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

constexpr std::string_view cTIPO_HEADER = "HEADER";

// What the driver does with a record of a type.
enum class ChecagemImportacao {
    DadosIniciais,   // no check: the statement type comes from the record, which is loaded
    Driver,          // the rows of the driver's own checks (ChecagensDriver.h)
    FichaLinha,      // the line sheet's check
    CalculoProduto,  // the product calculation check against the file's register
    ListaCredito,    // the credit list's check
    Retido,          // the driver's rows, after the running count of the sheet's records
};

struct DespachoImportacao {
    std::string_view ficha;
    ChecagemImportacao checagem;
};

// Every sheet whose records the import checks and loads, in profile order. The balances at
// 31 December (26B to 29B) have no row: their records, like the delivery file's own records
// (parameters, closing, receipt), are passed over without an item.
const std::vector<DespachoImportacao>& tabelaDespacho() {
    using F = S_Ficha;
    using C = ChecagemImportacao;
    static const std::vector<DespachoImportacao> t = {
        {F::cDadosIniciais, C::DadosIniciais},
        {F::cDadosCadastrais, C::Driver},
        {F::cDadosRepresentanteResponsavel, C::Driver},
        {F::cCadastroProdutosAliquotasDiferenciadas, C::Driver},
        {F::cCadastroProdutosAliquotasDiferenciadasSubst, C::Driver},
        {F::cCadastroProdutosUnidadeDeProduto, C::Driver},
        {F::cCadastroProdutosUnidadeDeProdutoSubst, C::Driver},
        {F::cApuracaoPISNaoCumulativoMercadoInterno, C::FichaLinha},
        {F::cApuracaoPISNaoCumulativoImportacao, C::FichaLinha},
        {F::cCalculoPISNaoCumulativoIncidenciaTotal, C::FichaLinha},
        {F::cCalculoPISNaoCumulativoIncidenciaParcial, C::FichaLinha},
        {F::cCalculoPISCumulativo, C::FichaLinha},
        {F::cCalculoPISInstituicoes, C::FichaLinha},
        {F::cCalculoPISEntidades, C::FichaLinha},
        {F::cCalculoPISAliquotasDiferenciadas, C::CalculoProduto},
        {F::cCalculoPISAliquotasDiferenciadasSubstituto, C::CalculoProduto},
        {F::cCalculoPISAliquotasUnidade, C::CalculoProduto},
        {F::cCalculoPISAliquotasUnidadeSubstituto, C::CalculoProduto},
        {F::cControleDiferimentoAdicionadosPis, C::ListaCredito},
        {F::cControleDiferimentoDiferidosPis, C::ListaCredito},
        {F::cCreditosPisNaoCumulativo, C::ListaCredito},
        {F::cCreditosPisSucedidasNaoCumulativo, C::ListaCredito},
        {F::cControlePisNaoCumulativo, C::Driver},
        {F::cResumoPisCumulativo, C::FichaLinha},
        {F::cResumoPisNaoCumulativo, C::FichaLinha},
        {F::cApuracaoCofinsNaoCumulativoMercadoInterno, C::FichaLinha},
        {F::cApuracaoCofinsNaoCumulativoImportacao, C::FichaLinha},
        {F::cCalculoCofinsNaoCumulativoIncidenciaTotal, C::FichaLinha},
        {F::cCalculoCofinsNaoCumulativoIncidenciaParcial, C::FichaLinha},
        {F::cCalculoCofinsCumulativo, C::FichaLinha},
        {F::cCalculoCofinsInstituicoes, C::FichaLinha},
        {F::cCalculoCofinsEntidades, C::FichaLinha},
        {F::cCalculoCofinsAliquotasDiferenciadas, C::CalculoProduto},
        {F::cCalculoCofinsAliquotasDiferenciadasSubstituto, C::CalculoProduto},
        {F::cCalculoCofinsAliquotasUnidade, C::CalculoProduto},
        {F::cCalculoCofinsAliquotasUnidadeSubstituto, C::CalculoProduto},
        {F::cControleDiferimentoAdicionadosCofins, C::ListaCredito},
        {F::cControleDiferimentoDiferidosCofins, C::ListaCredito},
        {F::cCreditosCofinsNaoCumulativo, C::ListaCredito},
        {F::cCreditosCofinsSucedidasNaoCumulativo, C::ListaCredito},
        {F::cControleCofinsNaoCumulativo, C::Driver},
        {F::cResumoCofinsCumulativo, C::FichaLinha},
        {F::cResumoCofinsNaoCumulativo, C::FichaLinha},
        {F::SaldosCreditosTransferidosPis, C::ListaCredito},
        {F::SaldosContribuicoesCreditosDiferidosPis, C::ListaCredito},
        {F::SaldosCreditosTransferidosCofins, C::ListaCredito},
        {F::SaldosContribuicoesCreditosDiferidosCofins, C::ListaCredito},
        {F::cDemonstrativoPisCofinsRetidosFonte, C::Retido},
    };
    return t;
}

// The dispatch by the record's first four characters, exactly as the file holds them.
const DespachoImportacao* despacho(std::string_view tipo) {
    static const std::unordered_map<std::string, const DespachoImportacao*> porTipo = [] {
        std::unordered_map<std::string, const DespachoImportacao*> m;
        for (const auto& d : tabelaDespacho()) m.emplace(tipoRegistroFicha(d.ficha), &d);
        return m;
    }();
    auto it = porTipo.find(std::string(tipo));
    return it == porTipo.end() ? nullptr : it->second;
}

// What the driver carries from one record to the next during one import.
struct EstadoImportacao {
    int versao = 240;
    // The codes each register admitted so far, "|code||code|", by register sheet.
    std::map<std::string, std::string, std::less<>> codigosProdutos;
    // The amounts the checks of 08A and 08B hand to the check of 15A.
    std::string valor08A, valor08B;
    // The records of sheet 30 met so far.
    int contadorRetidos = 0;
};

// The credit and retained lists numbered 1, 2, 3 in their order, as their forms number them:
// the order numbers of the records the checks refused leave no gaps in the statement saved, so
// the stored and the next delivery file do not depend on whether a list form was opened.
void renumerarListas(Demonstrativo& d) {
    Perfil* perfil = d.Perfil();
    if (!perfil) return;
    for (const auto& e : perfil->Fichas()) {
        IConteudoValor* conteudo = e.valor ? e.valor->conteudo() : nullptr;
        if (auto* creditos = dynamic_cast<E_FichaCredito*>(conteudo); creditos && creditos->CreditosSelecionados())
            S_Credito::AtribuiOrdemCredito(*creditos->CreditosSelecionados());
        else if (auto* retidos = dynamic_cast<E_FichaRetido*>(conteudo); retidos && retidos->RetidosSelecionados())
            S_Retido::AtribuiOrdemRetidos(*retidos->RetidosSelecionados());
    }
}

// The records the list of a sheet holds so far; 0 for a sheet the statement lacks (its loader
// says so).
int registrosNaLista(const Demonstrativo& d, std::string_view ficha) {
    IConteudoValor* conteudo = d.ConteudoFicha(ficha);
    if (auto* creditos = dynamic_cast<E_FichaCredito*>(conteudo))
        return creditos->CreditosSelecionados() ? creditos->CreditosSelecionados()->Count() : 0;
    if (auto* retidos = dynamic_cast<E_FichaRetido*>(conteudo))
        return retidos->RetidosSelecionados() ? retidos->RetidosSelecionados()->Count() : 0;
    return 0;
}

bool soDigitos(std::string_view t, std::size_t tamanho) {
    if (t.size() != tamanho) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<V_DemonstrativoChave> P_DemonstrativoImportacao::obterChaveDemonstrativoImportacao(
    std::string_view registroR01, int numero, E_ListaPendenciasImportacao& lista) const {
    const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::DadosIniciais);
    RegistroLido r = RegistroLido::deBytes(l, registroR01);
    const std::string tipo = tipoRegistroFicha(S_Ficha::cDadosIniciais);
    bool valida = true;
    const auto falha = [&](std::string_view campo) {
        inserirPendenciaImportacao(lista, "900140", numero, tipo, ordemCampo(l.indice(campo) + 1));
        valida = false;
    };
    // The fields that name the stored file, and the period, in the forms the structure check
    // admitted: a file of other forms must not reach a file name or the statement's build.
    if (!soDigitos(r.texto("CNPJ"), 14)) falha("CNPJ");
    if (!soDigitos(r.texto("Periodicidade"), 1)) falha("Periodicidade");
    if (!soDigitos(r.texto("MesAno"), 6)) falha("MesAno");
    if (!soDigitos(r.texto("PeriodoInicial"), 8)) falha("PeriodoInicial");
    if (!soDigitos(r.texto("PeriodoFinal"), 8)) falha("PeriodoFinal");
    const auto semZeros = [&](std::string_view campo) {
        auto v = r.inteiro(campo);
        if (!v) falha(campo);
        return v.value_or("");
    };
    const std::string situacao = semZeros("SituacaoEspecial");
    for (auto campo : {"DataSituacaoEspecial", "DataDesenquadramento"}) {
        const std::string data = r.texto(campo);
        if (!data.empty() && !soDigitos(data, 8)) falha(campo);
    }
    if (!soDigitos(r.texto("Desenquadramento"), 1)) falha("Desenquadramento");
    const std::string qualificacao = semZeros("QualificacaoPJ");
    const std::string entidade = semZeros("TipoEntidade");
    if (!valida) return std::nullopt;

    V_DemonstrativoChave c;
    c.CNPJ(r.texto("CNPJ"));
    c.Periodicidade(r.texto("Periodicidade"));
    c.MesAno(r.texto("MesAno"));
    c.PeriodoInicial(r.texto("PeriodoInicial"));
    c.PeriodoFinal(r.texto("PeriodoFinal"));
    c.SituacaoEspecial(situacao);
    c.DataSituacaoEspecial(r.texto("DataSituacaoEspecial"));
    c.Desenquadramento(r.texto("Desenquadramento"));
    c.DataDesenquadramento(r.texto("DataDesenquadramento"));
    c.QualificacaoPJ(qualificacao);
    c.TipoEntidade(entidade);
    c.InclusaoSimples(r.texto("InclusaoSimples"));
    c.DataInclusao(r.texto("DataInclusao"));
    c.RegimeApuracao(r.texto("RegimeApuracao"));
    c.RegimeApuracaoCreditosImportacao(r.texto("RegimeApuracaoCreditosImportacao"));
    c.AliquotasDiferenciadasContribuinte(r.texto("AliquotasDiferenciadasContribuinte"));
    c.AliquotasDiferenciadasSubstituto(r.texto("AliquotasDiferenciadasSubstituto"));
    c.AliquotasUnidadeProdutoContribuinte(r.texto("AliquotasUnidadeProdutoContribuinte"));
    c.AliquotasUnidadeProdutoSubstituto(r.texto("AliquotasUnidadeProdutoSubstituto"));
    c.AdicaoContribuicaoDiferida(r.texto("AdicaoContribuicaoDiferida"));
    c.DiferimentoContribuicao(r.texto("DiferimentoContribuicao"));
    c.CreditosTransferidosSucedidas(r.texto("CreditosTransferidosSucedidas"));
    c.ContribuicoesCreditosDifSucedidas(r.texto("ContribuicoesCreditosDifSucedidas"));
    c.DescontoCreditosTransferidosSucedidas(r.texto("DescontoCreditosTransferidosSucedidas"));
    return c;
}

bool P_DemonstrativoImportacao::importarDemonstrativo(const std::string& nomeArquivo, E_ListaPendenciasImportacao& lista,
                                                      std::unique_ptr<Demonstrativo>& demonstrativo,
                                                      std::string& arquivoTemporario) const {
    ArquivoImportacao arquivo;
    arquivo.ler(nomeArquivo);  // a file that cannot be read has no header
    return importarDemonstrativo(arquivo, lista, demonstrativo, arquivoTemporario);
}

bool P_DemonstrativoImportacao::importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& lista,
                                                      std::unique_ptr<Demonstrativo>& demonstrativo,
                                                      std::string& arquivoTemporario) const {
    demonstrativo.reset();
    arquivoTemporario.clear();
    int numero = 1;
    try {
        const std::string_view cabecalho = arquivo.Registro(1);
        if (cabecalho.empty()) {
            inserirPendenciaImportacao(lista, "900040", 1, std::string(cTIPO_HEADER), "");
            return false;
        }
        EstadoImportacao estado;
        // A version that is no number (the structure check has refused it) reads the newest layout.
        try {
            estado.versao = versaoLeiaute(campoRegistro(cabecalho, 36, 3));
        } catch (const std::exception&) {
            estado.versao = 240;
        }
        numero = 2;
        const std::string_view r01 = arquivo.Registro(2);
        if (r01.empty()) {
            inserirPendenciaImportacao(lista, "900050", 2, tipoRegistroFicha(S_Ficha::cDadosIniciais), "");
            return false;
        }
        const auto chave = obterChaveDemonstrativoImportacao(r01, 2, lista);
        if (!chave) return false;
        // In memory only: nothing is written before the statement is complete.
        auto servico = ServicoDemonstrativo();
        std::unique_ptr<Demonstrativo> d = servico ? servico->criarEmMemoria(*chave) : nullptr;
        if (!d) {
            inserirPendenciaImportacao(lista, std::string(cMSG_IMPORTACAO_SEM_PERFIL), 2,
                                       tipoRegistroFicha(S_Ficha::cDadosIniciais), "");
            return false;
        }
        auto persistencia = PersistenciaDemonstrativo();
        const std::string nomeFinal = persistencia->gerarNomeArquivoArmazenamento(
            chave->CNPJ(), chave->Periodicidade(), chave->MesAno(), chave->SituacaoEspecial(),
            chave->DataSituacaoEspecial(), chave->Desenquadramento(), chave->DataDesenquadramento());
        if (nomeFinal.empty()) {
            inserirPendenciaImportacao(lista, "900140", 2, tipoRegistroFicha(S_Ficha::cDadosIniciais), "");
            return false;
        }
        d->nomeArquivo(nomeFinal);

        const ValoresDemonstrativo valores = valoresDemonstrativo(*d);
        const int maximoCreditos = maximoRegistrosLista(FamiliaRegistro::ListaCredito);
        const int maximoRetidos = maximoRegistrosLista(FamiliaRegistro::Retido);
        iniciarCargaImportacao(*d);
        // A record past the most its list holds stays out, and the list keeps the ones before
        // it: the item names the sheet and that most.
        auto alemDoLimite = [&](std::string_view codigo, const std::string& tipo, const char* ordemCampo,
                                const std::string& ficha, int maximo) {
            auto item = criarPendenciaImportacao(std::string(codigo), numero, tipo, ordemCampo);
            if (auto servico = ServicoMensagem(); servico && item->Mensagem())
                item->Mensagem()->Descricao(servico->obtemTextoMensagemErro(
                    std::string(codigo), ficha, Decimal::deUnidades(maximo, 0).formatar(0, true)));
            lista.inserir(item);
        };
        for (std::string_view registro = arquivo.Registro(numero); !registro.empty();
             registro = arquivo.Registro(++numero)) {
            const std::string tipo(registro.substr(0, 4));
            const DespachoImportacao* linha = despacho(tipo);
            if (!linha) continue;  // parameter, closing and receipt records; balances at 31 December
            std::string texto(registro);
            bool carregar = true;
            const std::string ficha(linha->ficha);
            switch (linha->checagem) {
            case ChecagemImportacao::DadosIniciais:
                d->Tipo(std::string(campoRegistro(registro, 41, 1)));
                break;
            case ChecagemImportacao::Driver: {
                const FichasProduto* f = fichasProduto(ficha);
                ContextoChecagemDriver contexto{valores, tabelaProdutoDoTipo(tipo),
                                                f ? &estado.codigosProdutos[std::string(f->cadastro)] : nullptr};
                carregar = executarRegrasDriver(*regrasDriver(tipo), contexto, texto, numero, tipo, lista,
                                                estado.versao);
                break;
            }
            case ChecagemImportacao::FichaLinha:
                carregar = validarImportacaoFichaLinha(ficha, registro, valores, numero, tipo, lista,
                                                       campoRegistro(cabecalho, 36, 3), &estado.valor08A,
                                                       &estado.valor08B);
                break;
            case ChecagemImportacao::CalculoProduto:
                carregar = validarImportacaoFichaCalculoProduto(
                    registro, valores, numero, tipo, lista, estado.codigosProdutos[std::string(fichasProduto(ficha)->cadastro)]);
                break;
            case ChecagemImportacao::ListaCredito:
                carregar = validarImportacaoFichaCredito(ficha, registro, valores, numero, tipo, lista);
                // A record the list has no order number for.
                if (carregar && registrosNaLista(*d, ficha) >= maximoCreditos) {
                    alemDoLimite(cMSG_IMPORTACAO_LISTA_CHEIA, tipo, "04", ficha, maximoCreditos);
                    carregar = false;
                }
                break;
            case ChecagemImportacao::Retido: {
                // Every record of the sheet counts, loaded or not: the count numbers the records
                // of the older layouts.
                ++estado.contadorRetidos;
                ContextoChecagemDriver contexto{valores};
                carregar = executarRegrasDriver(*regrasDriver(tipo), contexto, texto, numero, tipo, lista,
                                                estado.versao);
                // The records the checks refused take no place in the list.
                if (carregar && registrosNaLista(*d, ficha) >= maximoRetidos) {
                    alemDoLimite(cMSG_IMPORTACAO_RETIDOS_EXCEDIDOS, tipo, "02", ficha, maximoRetidos);
                    carregar = false;
                }
                break;
            }
            }
            if (carregar)
                carregarRegistroFichaImportacao(texto, *d, estado.versao, arquivo, numero, estado.contadorRetidos, lista);
        }
        concluirCargaImportacao(*d);
        renumerarListas(*d);

        // The one save: the whole statement into a temporary file beside the stored ones.
        std::vector<FalhaCampo> falhas;
        const auto conteudo = persistencia->gerarTextoArquivo(*d, P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO, &falhas);
        // Beside the stored ones, under the stored file's name and the program's import ending:
        // no list of stored statements takes it, and one left by a killed import is cleared.
        const std::string temporario = nomeFinal + std::string(cSUFIXO_TEMPORARIO_IMPORTACAO);
        if (!conteudo || ServicoArquivo()->gravarArquivo(*conteudo, temporario) != 0) {
            for (const auto& f : falhas) depurar("P_DemonstrativoImportacao - importarDemonstrativo - " + f.descricao());
            inserirPendenciaImportacao(lista, std::string(cMSG_IMPORTACAO_NAO_GRAVADA), numero, "", "");
            return false;
        }
        demonstrativo = std::move(d);
        arquivoTemporario = temporario;
        return true;
    } catch (const std::exception& e) {
        depurar(rotuloErro("P_DemonstrativoImportacao - importarDemonstrativo", 5, e.what(), "zezav"));
    } catch (...) {
        depurar(rotuloErro("P_DemonstrativoImportacao - importarDemonstrativo", 5, "erro desconhecido", "zezav"));
    }
    inserirPendenciaImportacao(lista, "900730", numero, "", "");
    return false;
}

bool P_DemonstrativoImportacao::instalarDemonstrativoImportado(const std::string& arquivoTemporario,
                                                               const std::string& destino) {
    std::error_code ec;
    if (arquivoTemporario.empty() || destino.empty() || !fs::is_regular_file(arquivoTemporario, ec)) return false;
    fs::rename(arquivoTemporario, destino, ec);
    if (ec) depurar(rotuloErro("P_DemonstrativoImportacao - instalarDemonstrativoImportado", ec.value(), ec.message(), "zezav"));
    return !ec;
}

}  // namespace zezav
