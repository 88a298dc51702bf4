/*
 * Builds a complete statement from its key values, or answers nullptr after a refusal. The key is
 * checked first, then turned into a profile key, and the profile obtained for it is moved into a
 * new statement, whose sheet "01" receives the period and options. The month count taken from that
 * period sizes the contents in a first pass over the sheets, and a second pass connects them to
 * each other and to the statement. This order matters: each stage relies on what the previous one
 * checked or filled in.
 */
#include "statement/F_Demonstrativo.h"

#include <charconv>

#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaCredito.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/PerfilChave.h"
#include "model/regras/RegrasLinha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"
#include "statement/FichasProduto.h"
#include "statement/P_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav {

namespace {

// A date AAAAMMDD of a real day.
bool dataValida(const std::string& data) {
    // The fixed width of eight lets the caller cut out the year and compare two dates as plain
    // text.
    if (data.size() != 8) return false;
    // Letters and signs are refused before the text is rearranged for the calendar check.
    for (char c : data)
        if (c < '0' || c > '9') return false;
    // The digits alone do not make a day: "20080230" passes the tests above and fails here, since
    // February has no day 30.
    return S_Calendario::ValidaData(S_Calendario::converteAAAAMMDDemDDMMAAAA(data));
}

// Hands a registration content the calculation contents of its two sheets that the profile
// holds, PIS/Pasep first.
void ligarProdutos(E_FichaSelecaoProdutos& cadastro, const std::string& numero, const Perfil& perfil) {
    const FichasProduto* f = fichasProduto(numero);
    // The entry found must name this sheet as its registration sheet; for any other number nothing
    // is linked.
    if (!f || numero != f->cadastro) return;
    for (auto calculo : {f->calculoPis, f->calculoCofins}) {
        Ficha* ficha = perfil.ObterFichaPorNumero(std::string(calculo));
        // A calculation sheet that is absent, or whose content has another type, is skipped, so a
        // profile holding just one of the two still gets that link.
        if (auto* c = ficha ? dynamic_cast<E_FichaGenColsProduto*>(ficha->conteudo()) : nullptr) cadastro.InserirOuvidor(c);
    }
}

// The key values the build writes on sheet "01", as the line rules receive them.
using Campo01 = bool (E_FichaDadosIniciais::*)(std::string);
// Pairs the field of the rule key with the setter of the same name, so a value read by the line
// rules and stored on the sheet needs one row here. The period is absent because it goes through
// the statement's setters, which also build the month list.
const std::pair<std::string ChaveAspectoLinha::*, Campo01> cVALORES_FICHA_01[] = {
    {&ChaveAspectoLinha::QualificacaoPJ, &E_FichaDadosIniciais::QualificacaoPJ},
    {&ChaveAspectoLinha::TipoEntidade, &E_FichaDadosIniciais::TipoEntidade},
    {&ChaveAspectoLinha::RegimeApuracao, &E_FichaDadosIniciais::RegimeApuracao},
    {&ChaveAspectoLinha::RegimeApuracaoCreditosImportacao, &E_FichaDadosIniciais::RegimeApuracaoCreditosImportacao},
    {&ChaveAspectoLinha::AliquotasDiferenciadasContribuinte, &E_FichaDadosIniciais::AliquotasDiferenciadasContribuinte},
    {&ChaveAspectoLinha::AliquotasDiferenciadasSubstituto, &E_FichaDadosIniciais::AliquotasDiferenciadasSubstituto},
    {&ChaveAspectoLinha::AliquotasUnidadeProdutoContribuinte, &E_FichaDadosIniciais::AliquotasUnidadeProdutoContribuinte},
    {&ChaveAspectoLinha::AliquotasUnidadeProdutoSubstituto, &E_FichaDadosIniciais::AliquotasUnidadeProdutoSubstituto},
    {&ChaveAspectoLinha::AdicaoContribuicaoDiferida, &E_FichaDadosIniciais::AdicaoContribuicaoDiferida},
    {&ChaveAspectoLinha::DiferimentoContribuicao, &E_FichaDadosIniciais::DiferimentoContribuicao},
    {&ChaveAspectoLinha::CreditosTransferidosSucedidas, &E_FichaDadosIniciais::CreditosTransferidosSucedidas},
    {&ChaveAspectoLinha::ContribuicoesCreditosDifSucedidas, &E_FichaDadosIniciais::ContribuicoesCreditosDifSucedidas},
};

}  // namespace

// The message, persistence and month services may stay null. Without messages avisar just traces,
// without persistence the new statement cannot save, and without a month service the statement
// makes its own.
F_Demonstrativo::F_Demonstrativo(std::shared_ptr<S_Ficha> ficha, std::shared_ptr<S_Perfil> perfil,
                                 std::shared_ptr<S_Mensagem> mensagem, std::shared_ptr<P_Demonstrativo> persistencia,
                                 std::shared_ptr<S_Meses> meses)
    : mServicoFicha(std::move(ficha)),
      mServicoPerfil(std::move(perfil)),
      mServicoMensagem(std::move(mensagem)),
      mPersistencia(std::move(persistencia)),
      mServicoMeses(std::move(meses)) {
    // Comes before the profile service, which is handed this same object when it is made below.
    if (!mServicoFicha) mServicoFicha = std::make_shared<S_Ficha>();
    if (!mServicoPerfil) {
        mServicoPerfil = std::make_shared<S_Perfil>();
        // Only a profile service made here is wired up; one passed in by the caller is used
        // exactly as it comes.
        mServicoPerfil->ServicoFicha(mServicoFicha);
        mServicoPerfil->ServicoMensagem(mServicoMensagem);
    }
}

void F_Demonstrativo::avisar(std::string_view codigo, const std::string& p1, const std::string& p2) const {
    depurar("F_Demonstrativo - Construir - " + std::string(codigo) + " " + p1 + " " + p2);
    // The trace above is written in either case, so a refusal leaves a sign even when no message
    // service exists to show it.
    if (mServicoMensagem)
        mServicoMensagem->exibeMensagemErro(std::string(codigo), Botao::cOK_APENAS | Botao::cEXCLAMACAO, {}, p1, p2);
}

std::unique_ptr<Demonstrativo> F_Demonstrativo::Construir(const V_DemonstrativoChave& c) {
    // All fifteen arguments are strings, so the compiler cannot notice two in the wrong order;
    // keep this list in step with the parameters of the other overload.
    return Construir(c.PeriodoInicial(), c.PeriodoFinal(), c.QualificacaoPJ(), c.TipoEntidade(), c.RegimeApuracao(),
                     c.RegimeApuracaoCreditosImportacao(), c.AliquotasDiferenciadasContribuinte(),
                     c.AliquotasDiferenciadasSubstituto(), c.AliquotasUnidadeProdutoContribuinte(),
                     c.AliquotasUnidadeProdutoSubstituto(), c.AdicaoContribuicaoDiferida(),
                     c.DiferimentoContribuicao(), c.CreditosTransferidosSucedidas(),
                     c.ContribuicoesCreditosDifSucedidas(), c.DescontoCreditosTransferidosSucedidas());
}

std::unique_ptr<Demonstrativo> F_Demonstrativo::Construir(
    const std::string& periodoInicial, const std::string& periodoFinal, const std::string& qualificacaoPJ,
    const std::string& tipoEntidade, const std::string& regimeApuracao,
    const std::string& regimeApuracaoCreditosImportacao, const std::string& aliquotasDiferenciadasContribuinte,
    const std::string& aliquotasDiferenciadasSubstituto, const std::string& aliquotasUnidadeProdutoContribuinte,
    const std::string& aliquotasUnidadeProdutoSubstituto, const std::string& adicaoContribuicaoDiferida,
    const std::string& diferimentoContribuicao, const std::string& creditosTransferidosSucedidas,
    const std::string& contribuicoesCreditosDifSucedidas, const std::string& descontoCreditosTransferidosSucedidas) {
    // An exception inside the build ends in the nullptr given here. The early returns rely on
    // unique_ptr: a half-built profile or statement is destroyed with them.
    return protegido<std::unique_ptr<Demonstrativo>>("F_Demonstrativo - Construir", nullptr, [&]() -> std::unique_ptr<Demonstrativo> {
        // The key values the line rules read, exactly as the caller gave them.
        ChaveAspectoLinha aspecto;
        // The rules receive the start of the period but not its end, and the discount option is
        // not copied either; that one goes to the profile key and straight to the sheet.
        aspecto.PeriodoInicial = periodoInicial;
        aspecto.QualificacaoPJ = qualificacaoPJ;
        aspecto.TipoEntidade = tipoEntidade;
        aspecto.RegimeApuracao = regimeApuracao;
        aspecto.RegimeApuracaoCreditosImportacao = regimeApuracaoCreditosImportacao;
        aspecto.AliquotasDiferenciadasContribuinte = aliquotasDiferenciadasContribuinte;
        aspecto.AliquotasDiferenciadasSubstituto = aliquotasDiferenciadasSubstituto;
        aspecto.AliquotasUnidadeProdutoContribuinte = aliquotasUnidadeProdutoContribuinte;
        aspecto.AliquotasUnidadeProdutoSubstituto = aliquotasUnidadeProdutoSubstituto;
        aspecto.AdicaoContribuicaoDiferida = adicaoContribuicaoDiferida;
        aspecto.DiferimentoContribuicao = diferimentoContribuicao;
        aspecto.CreditosTransferidosSucedidas = creditosTransferidosSucedidas;
        aspecto.ContribuicoesCreditosDifSucedidas = contribuicoesCreditosDifSucedidas;

        // An incomplete classification would leave every line without a rule: refuse it.
        std::string campo;
        // An empty code means the classification was accepted; otherwise campo names the field for
        // the message. As this check comes first, a key that is wrong in both classification and
        // period reports the classification.
        if (std::string codigo = S_Ficha::validarEnquadramentoRegras(aspecto, &campo); !codigo.empty()) {
            avisar(codigo, campo);
            return nullptr;
        }
        // The date tests must stay in front, because the year cut and the text comparison need
        // eight digits. "20081201" to "20090131" is refused as 2008 differs from 2009, and
        // "20080701" to "20080630" as the start sorts after the end. Equal dates pass, giving a
        // period of one day.
        if (!dataValida(periodoInicial) || !dataValida(periodoFinal) ||
            periodoInicial.substr(0, 4) != periodoFinal.substr(0, 4) || periodoInicial > periodoFinal) {
            avisar(cMSG_PERIODO_INVALIDO, periodoInicial, periodoFinal);
            return nullptr;
        }

        PerfilChave chave;
        // Each flag with the caption of its option, for the message of a flag that is no code.
        const std::pair<const char*, const std::string*> flags[] = {
            {"Apuração de Créditos sobre Operações de Importação", &regimeApuracaoCreditosImportacao},
            {"Alíquotas Diferenciadas - Contribuinte", &aliquotasDiferenciadasContribuinte},
            {"Alíquotas Diferenciadas - Substituto", &aliquotasDiferenciadasSubstituto},
            {"Alíquotas por Unidade de Produto - Contribuinte", &aliquotasUnidadeProdutoContribuinte},
            {"Alíquotas por Unidade de Produto - Substituto", &aliquotasUnidadeProdutoSubstituto},
            {"Adição de Contribuição ou Crédito Diferidos em Meses Anteriores", &adicaoContribuicaoDiferida},
            {"Diferimento de Contribuição ou Crédito no Mês", &diferimentoContribuicao},
            {"Créditos Transferidos por PJ Sucedidas no Mês", &creditosTransferidosSucedidas},
            {"Contribuições e Créditos Diferidos Transferidos por PJ Sucedidas no Mês",
             &contribuicoesCreditosDifSucedidas},
            {"Desconto no Mês de Créditos Transferidos por PJ Sucedidas", &descontoCreditosTransferidosSucedidas},
        };
        for (const auto& [legenda, valor] : flags) {
            int n = 0;
            auto [p, ec] = std::from_chars(valor->data(), valor->data() + valor->size(), n);
            // The whole text must be one integer that fits an int. "1" passes; "" is empty, " 1"
            // fails because from_chars skips no blanks, and "1x" stops at the x, leaving p short
            // of the end. The parsed n is not used further, since the key takes the text.
            if (valor->empty() || ec != std::errc{} || p != valor->data() + valor->size()) {
                avisar(cMSG_ENQUADRAMENTO_INVALIDO, legenda);
                return nullptr;
            }
        }
        // Filled after the loop has finished, so the profile lookup never receives a flag that is
        // not an integer.
        chave.TipoContribuinte(qualificacaoPJ);
        chave.TipoEntidade(tipoEntidade);
        chave.Regime(regimeApuracao);
        chave.RegimeApuracaoCreditosImportacao(regimeApuracaoCreditosImportacao);
        chave.AliquotasDiferenciadasContribuinte(aliquotasDiferenciadasContribuinte);
        chave.AliquotasDiferenciadasSubstituto(aliquotasDiferenciadasSubstituto);
        chave.AliquotasUnidadeProdutoContribuinte(aliquotasUnidadeProdutoContribuinte);
        chave.AliquotasUnidadeProdutoSubstituto(aliquotasUnidadeProdutoSubstituto);
        chave.AdicaoContribuicaoDiferida(adicaoContribuicaoDiferida);
        chave.DiferimentoContribuicao(diferimentoContribuicao);
        chave.CreditosTransferidosSucedidas(creditosTransferidosSucedidas);
        chave.ContribuicoesCreditosDifSucedidas(contribuicoesCreditosDifSucedidas);
        chave.DescontoCreditosTransferidosSucedidas(descontoCreditosTransferidosSucedidas);
        // Year and month of the start: "20080101" gives "200801". The end of the period plays no
        // part in choosing the profile.
        chave.AnoMes(periodoInicial.substr(0, 6));

        auto perfil = mServicoPerfil->obterPorChave(chave);
        if (!perfil) return nullptr;  // the profile service has shown its warning
        for (auto numero : {S_Ficha::cDadosIniciais, S_Ficha::cDadosCadastrais}) {
            Ficha* ficha = perfil->ObterFichaPorNumero(std::string(numero));
            // Both presence and content type are tested, because the code below depends on them:
            // the period setters throw without a proper sheet "01", and DadosIniciais() is
            // dereferenced without a further test.
            const bool certa = ficha && (numero == S_Ficha::cDadosIniciais
                                             ? dynamic_cast<E_FichaDadosIniciais*>(ficha->conteudo()) != nullptr
                                             : dynamic_cast<E_FichaDadosCadastrais*>(ficha->conteudo()) != nullptr);
            if (!certa) {
                avisar(cMSG_PERFIL_SEM_FICHA, std::string(numero));
                return nullptr;
            }
        }

        auto demonstrativo = std::make_unique<Demonstrativo>(mPersistencia, mServicoMeses);
        // The profile has to be in place before the period is written, as the setters store into
        // its sheet "01".
        demonstrativo->Perfil(std::move(perfil));
        demonstrativo->PeriodoInicial(periodoInicial);
        // After this call both ends are filled, so the month list exists and can be counted below.
        demonstrativo->PeriodoFinal(periodoFinal);

        E_FichaDadosIniciais& iniciais = *demonstrativo->DadosIniciais();
        // Here campo is the pointer to the field, hiding the string of that name above. For the
        // first row this calls iniciais.QualificacaoPJ(aspecto.QualificacaoPJ). The bool answered
        // by the setter is not looked at.
        for (const auto& [campo, gravar] : cVALORES_FICHA_01) (iniciais.*gravar)(aspecto.*campo);
        // Written apart from the table because the rule key was given no such value.
        iniciais.DescontoCreditosTransferidosSucedidas(descontoCreditosTransferidosSucedidas);

        // A missing list counts as zero months and is refused just below, before any content is
        // sized with it. The refusal also destroys the new statement together with its profile.
        const int meses = demonstrativo->Meses() ? demonstrativo->Meses()->Count() : 0;
        if (meses < 1) {
            avisar(cMSG_PERIODO_INVALIDO, periodoInicial, periodoFinal);
            return nullptr;
        }

        // Refers to the profile owned by the statement, which outlives both passes.
        const Perfil& p = *demonstrativo->Perfil();
        // Serves the sheets without a line collection, since the typing call takes a reference and
        // cannot be given null.
        static const ColecaoLinhas semLinhas;
        // First pass: size and type every content, link the product sheets.
        for (const auto& e : p.Fichas()) {
            Ficha& ficha = *e.valor;
            IConteudoValor* conteudo = ficha.conteudo();
            // The first type that matches handles the content. A null content, or one of none of
            // these types, falls through every cast and is left alone.
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(conteudo)) {
                loja->Meses(meses);
                // Zeroing follows the sizing so that it covers the cells of all the months just
                // set.
                loja->zerarValores();
                loja->ServicoFicha(mServicoFicha);
                loja->definirTiposDasLinhasPorMesColuna(ficha.Linhas() ? *ficha.Linhas() : semLinhas, ficha.Numero(),
                                                        aspecto);
            } else if (auto* credito = dynamic_cast<E_FichaCredito*>(conteudo)) {
                credito->Meses(meses);
                // Unlike the generic contents, the list contents are typed from the sheet number
                // and the rule key, without the sheet's lines.
                credito->definirTiposDasLinhasPorMesColuna(ficha.Numero(), aspecto);
            } else if (auto* produto = dynamic_cast<E_FichaGenColsProduto*>(conteudo)) {
                produto->Meses(meses);
                produto->definirTiposDasLinhasPorMesColuna(ficha.Numero(), aspecto);
            } else if (auto* retido = dynamic_cast<E_FichaRetido*>(conteudo)) {
                retido->Meses(meses);
                retido->definirTiposDasLinhasPorMesColuna(ficha.Numero(), aspecto);
            } else if (auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(conteudo)) {
                // A registration content gets no month count here; it is merely linked. The link
                // needs the calculation content to exist, not to be sized, so the order of the
                // sheets in the profile does not matter.
                ligarProdutos(*cadastro, ficha.Numero(), p);
            }
        }
        // Second pass, once every content is sized: listeners of the value stores (an operand
        // may lie on any sheet), and the statement for the list contents.
        for (const auto& e : p.Fichas()) {
            // The contents receive a plain pointer to the statement, not a share in it, since the
            // statement owns them through its profile and a shared owner would form a cycle.
            IConteudoValor* conteudo = e.valor->conteudo();
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(conteudo))
                mServicoFicha->associarOuvidoresDeAlteracaoDeValor(*loja, demonstrativo.get());
            else if (auto* credito = dynamic_cast<E_FichaCredito*>(conteudo))
                credito->Demonstrativo(demonstrativo.get());
            else if (auto* produto = dynamic_cast<E_FichaGenColsProduto*>(conteudo))
                produto->Demonstrativo(demonstrativo.get());
            else if (auto* retido = dynamic_cast<E_FichaRetido*>(conteudo))
                retido->Demonstrativo(demonstrativo.get());
        }
        // Every later change of a product or credit list rebuilds the sums it feeds.
        S_Ficha::instalarCalculosListas(mServicoFicha, p);
        // Handing over the unique_ptr does not move the statement itself, so the pointers given to
        // the contents stay valid for the caller. The file path is still empty at this point.
        return demonstrativo;
    });
}

}  // namespace zezav
