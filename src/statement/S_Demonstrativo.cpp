/*
 * Creates, finds, loads, lists and describes statements, handing file work to a persistence
 * service and the heavier jobs to three optional layers held as pointers. A new statement is built
 * in memory from its key, then named, and only then written. Operations that use a layer test its
 * pointer first and answer with a warning and a failure value when it is empty. Most bodies run
 * inside protegido, which is given a label for the operation and the value to return on failure.
 * The classification table is read once, on demand, and kept for later lookups.
 */
#include "statement/S_Demonstrativo.h"

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/F_EnquadramentoPJ.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/P_Demonstrativo.h"
#include "statement/P_DemonstrativoInterno.h"

namespace zezav {

S_Demonstrativo::S_Demonstrativo() = default;

// Empties the classification list from the front until Count reaches 0. Positions start at 1, so
// the first item is removed each time and the rest move up. When no lookup ever loaded the table
// there is no list to empty. Classifications already handed out stay alive, because callers hold
// their own shared pointers.
S_Demonstrativo::~S_Demonstrativo() {
    if (mEnquadramentos)
        while (mEnquadramentos->Count() > 0) mEnquadramentos->Remove(1);
}

// Writes the trace entry first and unconditionally, so a missing layer is still recorded when no
// message service is set. The operation name appears only in the trace; the user's message is the
// same for every operation. The caller must still return its own failure value.
void S_Demonstrativo::avisarIndisponivel(std::string_view operacao) const {
    depurar(rotuloErro("S_Demonstrativo - " + std::string(operacao), 91, "camada não instalada", "S_Demonstrativo"));
    if (mServicoMensagem)
        mServicoMensagem->exibeMensagemErro(std::string(cMSG_OPERACAO_INDISPONIVEL), Botao::cOK_APENAS | Botao::cINFORMACAO);
}

std::unique_ptr<Demonstrativo> S_Demonstrativo::criarEmMemoria(const V_DemonstrativoChave& chave) {
    return protegido<std::unique_ptr<Demonstrativo>>("S_Demonstrativo - criarEmMemoria", nullptr, [&]() -> std::unique_ptr<Demonstrativo> {
        // A default persistence service is made here when none was injected, and it stays in the
        // member. Later calls on this object therefore find it, and criar depends on that.
        if (!mPersistenciaDemonstrativo) mPersistenciaDemonstrativo = std::make_shared<P_Demonstrativo>();
        auto demonstrativo = mPersistenciaDemonstrativo->fabricaDemonstrativo().Construir(chave);
        if (!demonstrativo) return nullptr;  // the build has told why

        Demonstrativo& d = *demonstrativo;
        // The key is copied field by field. A field added to the key needs its own line here, or
        // the statement keeps whatever the build gave it.
        d.CNPJ(chave.CNPJ());
        d.Periodicidade(chave.Periodicidade());
        // Two values do not come from the key: the company name starts blank, and the type set
        // below is the original statement's code, "0". A rectifying statement must have its type
        // changed afterwards.
        d.NomeEmpresarial("");
        d.MesAno(chave.MesAno());
        d.Tipo(std::string(cDemonstrativoOriginal));
        d.SituacaoEspecial(chave.SituacaoEspecial());
        d.DataSituacaoEspecial(chave.DataSituacaoEspecial());
        d.QualificacaoPJ(chave.QualificacaoPJ());
        d.TipoEntidade(chave.TipoEntidade());
        d.Desenquadramento(chave.Desenquadramento());
        d.DataDesenquadramento(chave.DataDesenquadramento());
        d.InclusaoSimples(chave.InclusaoSimples());
        d.DataInclusao(chave.DataInclusao());
        d.RegimeApuracao(chave.RegimeApuracao());
        d.RegimeApuracaoCreditosImportacao(chave.RegimeApuracaoCreditosImportacao());
        d.AliquotasDiferenciadasContribuinte(chave.AliquotasDiferenciadasContribuinte());
        d.AliquotasDiferenciadasSubstituto(chave.AliquotasDiferenciadasSubstituto());
        d.AliquotasUnidadeProdutoContribuinte(chave.AliquotasUnidadeProdutoContribuinte());
        d.AliquotasUnidadeProdutoSubstituto(chave.AliquotasUnidadeProdutoSubstituto());
        d.AdicaoContribuicaoDiferida(chave.AdicaoContribuicaoDiferida());
        d.DiferimentoContribuicao(chave.DiferimentoContribuicao());
        d.CreditosTransferidosSucedidas(chave.CreditosTransferidosSucedidas());
        d.ContribuicoesCreditosDifSucedidas(chave.ContribuicoesCreditosDifSucedidas());
        d.DescontoCreditosTransferidosSucedidas(chave.DescontoCreditosTransferidosSucedidas());

        // Every line-and-column store starts at "0,00" in every cell.
        for (const auto& e : d.Perfil()->Fichas())
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(e.valor->conteudo())) loja->zerarValores();
        // The cast in the loop above gives null for a sheet whose content is not a line-and-column
        // store, so such sheets leave here just as the build made them.
        return demonstrativo;
    });
}

// The order matters: build in memory, obtain the name, create the file, put the name in the
// statement, save. Each step that fails returns nothing, and the unique pointer then frees the
// half-made statement.
std::unique_ptr<Demonstrativo> S_Demonstrativo::criar(const V_DemonstrativoChave& chave) {
    return protegido<std::unique_ptr<Demonstrativo>>("S_Demonstrativo - criar", nullptr, [&]() -> std::unique_ptr<Demonstrativo> {
        auto demonstrativo = criarEmMemoria(chave);
        if (!demonstrativo) return nullptr;
        // Safe to dereference without a test: criarEmMemoria returns a statement only after it has
        // made sure the persistence service exists.
        P_Demonstrativo& persistencia = *mPersistenciaDemonstrativo;
        Demonstrativo& d = *demonstrativo;
        // The name is requested with the CNPJ, periodicity, month, special situation and
        // disqualification fields only. The regime and rate options are not passed, so two keys
        // that differ just in those ask for a name with identical arguments.
        const std::string nome = persistencia.gerarNomeArquivoArmazenamento(
            chave.CNPJ(), chave.Periodicidade(), chave.MesAno(), chave.SituacaoEspecial(), chave.DataSituacaoEspecial(),
            chave.Desenquadramento(), chave.DataDesenquadramento());
        // A name that cannot be built names no file: nothing is created, and the user is told.
        if (nome.empty() || !persistencia.criar(nome)) {
            // Both causes, an empty name and a file that could not be created, end in this one
            // trace entry and message. The empty name is tested first, so the persistence service
            // is never asked to create a file without a name.
            depurar(rotuloErro("S_Demonstrativo - criar", 52, "nome de arquivo inválido para a chave", "S_Demonstrativo"));
            if (mServicoMensagem)
                mServicoMensagem->exibeMensagemErro(std::string(cMSG_CRIACAO_FALHOU), Botao::cOK_APENAS | Botao::cCRITICO);
            return nullptr;
        }
        // Must come before the save: salvar receives only the statement and no path.
        d.nomeArquivo(nome);
        // A statement whose file was not written is not handed out: the caller would open a
        // file that does not exist. salvar has told the user why.
        if (!persistencia.salvar(d)) return nullptr;
        return demonstrativo;
    });
}

ResultadoVerificacao S_Demonstrativo::verificarPendencias(Demonstrativo& demonstrativo, IJanelaProgresso& progresso,
                                                          std::shared_ptr<E_ListaPendencias>& lista) {
    // No list at all unless a verification ran: an empty one would read as a clean statement.
    lista.reset();
    // The failure value also fixes the result type, so both returns in the body must be a
    // ResultadoVerificacao. The list is emptied before this call, so a missing layer cannot leave
    // the caller with the list of an earlier run.
    return protegido("S_Demonstrativo - verificarPendencias", ResultadoVerificacao::Falhou, [&] {
        if (!mVerificacao) {
            avisarIndisponivel("verificarPendencias");
            return ResultadoVerificacao::Falhou;
        }
        return mVerificacao->verificarPendencias(demonstrativo, progresso, lista);
    });
}

bool S_Demonstrativo::existeAlgumDemonstrativoArmazenado() {
    return protegido("S_Demonstrativo - existeAlgumDemonstrativoArmazenado", false, [&] {
        // Unlike criarEmMemoria, this does not make a persistence service. Without one the answer
        // is simply False.
        return mPersistenciaDemonstrativo && mPersistenciaDemonstrativo->existeAlgumDemonstrativoArmazenado();
    });
}

// Only the presence of the layer is checked here. The paths, the progress window and the
// parameters go to it unchanged, and its answer comes back as it is.
bool S_Demonstrativo::gravarArquivoEntregaZOV(const std::string& origem, const std::string& destino,
                                              IJanelaProgresso& progresso,
                                              const Colecao<std::shared_ptr<E_Parametros>>& parametros) {
    return protegido("S_Demonstrativo - gravarArquivoEntregaZOV", false, [&] {
        if (!mEntrega) {
            avisarIndisponivel("gravarArquivoEntregaZOV");
            return false;
        }
        return mEntrega->gerarArquivoEntregaZOV(origem, destino, progresso, parametros);
    });
}

bool S_Demonstrativo::excluirDemonstrativo(const std::string& nomeArquivo) {
    return protegido("S_Demonstrativo - excluirDemonstrativo", false, [&] {
        return mPersistenciaDemonstrativo && mPersistenciaDemonstrativo->excluirDemonstrativo(nomeArquivo);
    });
}

// Each list type uses only some of the arguments: 1 uses none of them, 2 the folder, 3 the folder
// and qualquerVersao, and 4 those two plus cnpj. A null result can mean an unknown type, an absent
// service or a failure, so callers must test it before walking the list.
std::shared_ptr<ColecaoDemonstrativosLista> S_Demonstrativo::obtemVisaoListaDemonstrativos(std::int16_t tipoLista,
                                                                                         const std::string& pasta,
                                                                                         bool qualquerVersao,
                                                                                         const std::string& cnpj) {
    using Lista = std::shared_ptr<ColecaoDemonstrativosLista>;
    return protegido<Lista>("S_Demonstrativo - obtemVisaoListaDemonstrativos", nullptr, [&]() -> Lista {
        // Tested ahead of the switch, so it applies to type 3 as well, although that list is
        // produced by the delivery layer.
        if (!mPersistenciaDemonstrativo) return nullptr;
        switch (tipoLista) {
        case cTipoListaDemonstrativoArmazenado: return mPersistenciaDemonstrativo->obterListaDemonstrativosArmazenados();
        case cTipoListaCopiaSeguranca: return mPersistenciaDemonstrativo->obterListaCopiasSeguranca(pasta);
        case cTipoListaDemonstrativoGravadoEntregaZOV:
            if (!mEntrega) {
                avisarIndisponivel("obtemVisaoListaDemonstrativos");
                return nullptr;
            }
            return mEntrega->obterListaDemonstrativosGravadosEntregaZOV(pasta, qualquerVersao);
        case cTipoListaDemonstrativoGravadoCNPJ8:
            return mPersistenciaDemonstrativo->obterListaDemonstrativosGravadosCNPJ8(pasta, qualquerVersao, cnpj);
        default: return nullptr;
        }
    });
}

std::unique_ptr<Demonstrativo> S_Demonstrativo::obtemDemonstrativo(const std::string& nomeArquivo) {
    return protegido<std::unique_ptr<Demonstrativo>>("S_Demonstrativo - obtemDemonstrativo", nullptr, [&] {
        // An absent service and a failed load both come back as null. On success the caller
        // becomes the sole owner of the statement.
        return mPersistenciaDemonstrativo ? mPersistenciaDemonstrativo->carregar(nomeArquivo) : nullptr;
    });
}

// nomeArquivo is handed straight to the persistence service and is not cleared first. Without a
// service it keeps the caller's old text, so read it only after True.
bool S_Demonstrativo::demonstrativoArmazenado(const V_DemonstrativoChave& chave, std::string& nomeArquivo) {
    return protegido("S_Demonstrativo - demonstrativoArmazenado", false, [&] {
        return mPersistenciaDemonstrativo && mPersistenciaDemonstrativo->existeDemonstrativo(chave, nomeArquivo);
    });
}

// The shared guard of the four import entry points. The operation name labels both the protected
// call and the warning. Inside chamada the layer is certain to be present, and exceptions raised
// there are still within protegido, so the entry points need no checks of their own.
bool S_Demonstrativo::pelaImportacao(std::string_view operacao,
                                     const std::function<bool(IImportacaoDemonstrativo&)>& chamada) {
    return protegido("S_Demonstrativo - " + std::string(operacao), false, [&] {
        if (!mImportacao) {
            avisarIndisponivel(operacao);
            return false;
        }
        return chamada(*mImportacao);
    });
}

// Pendings and the created file's name are filled by the layer alone. Nothing is reset here, so
// both keep the caller's contents when the layer is absent.
bool S_Demonstrativo::validarImportacao(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                                        std::string& nomeArquivoCriado) {
    return pelaImportacao("validarImportacao", [&](IImportacaoDemonstrativo& i) {
        return i.validarImportacaoFaseI(arquivo, pendencias, nomeArquivoCriado);
    });
}

// The same first-phase check for a file already held as an ArquivoImportacao, which is why its
// name travels as a separate argument.
bool S_Demonstrativo::validarImportacao(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                                        E_ListaPendenciasImportacao& pendencias, std::string& nomeArquivoCriado) {
    return pelaImportacao("validarImportacao", [&](IImportacaoDemonstrativo& i) {
        return i.validarImportacaoFaseI(arquivo, nomeArquivo, pendencias, nomeArquivoCriado);
    });
}

bool S_Demonstrativo::importarDemonstrativo(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                                            std::unique_ptr<Demonstrativo>& demonstrativo,
                                            std::string& arquivoTemporario) {
    // Both outputs are cleared before the guard runs, so even without the layer the caller cannot
    // mistake an earlier import's statement or temporary file for this one's. Any statement the
    // pointer still owned is destroyed at this point.
    demonstrativo.reset();
    arquivoTemporario.clear();
    return pelaImportacao("importarDemonstrativo", [&](IImportacaoDemonstrativo& i) {
        return i.importarDemonstrativo(arquivo, pendencias, demonstrativo, arquivoTemporario);
    });
}

bool S_Demonstrativo::importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& pendencias,
                                            std::unique_ptr<Demonstrativo>& demonstrativo,
                                            std::string& arquivoTemporario) {
    // Cleared ahead of the guard for the same reason as in the overload that takes a path.
    demonstrativo.reset();
    arquivoTemporario.clear();
    return pelaImportacao("importarDemonstrativo", [&](IImportacaoDemonstrativo& i) {
        return i.importarDemonstrativo(arquivo, pendencias, demonstrativo, arquivoTemporario);
    });
}

std::string S_Demonstrativo::obterTipoDemonstrativoPorID(std::string_view tipo) {
    if (tipo == cDemonstrativoOriginal) return "Original";
    if (tipo == cDemonstrativoRetificador) return "Retificador";
    return {};
}

std::string S_Demonstrativo::obterPeriodicidadePorID(std::string_view periodicidade) {
    if (periodicidade == cPeriodicidade_MENSAL) return "Mensal";
    if (periodicidade == cPeriodicidade_SEMESTRAL) return "Semestral";
    return {};
}

std::string S_Demonstrativo::obtemRegimeApuracaoPorCodigo(std::string_view regime) {
    if (regime == cREGIME_NAO_CUMULATIVO_TOTAL) return "Regime Não-Cumulativo";
    if (regime == cREGIME_NAO_CUMULATIVO_PARCIAL) return "Regime Não-Cumulativo e Cumulativo";
    // The constant is the number 3, so it is turned into "3" before comparing. The match is on
    // exact text: "3" gives the cumulative caption, while "03" falls through to the empty result.
    if (regime == std::to_string(cREGIME_CUMULATIVO)) return "Regime Cumulativo";
    return {};
}

std::shared_ptr<const E_EnquadramentoPJ> S_Demonstrativo::obtemEnquadramentoPorChave(std::string_view tipoContribuinte,
                                                                                     std::string_view tipoEntidade) {
    using R = std::shared_ptr<const E_EnquadramentoPJ>;
    return protegido<R>("S_Demonstrativo - obtemEnquadramentoPorChave", nullptr, [&]() -> R {
        // Loads the table only while no list is held. After a successful read, changes to
        // Perfis.xml are not seen until a new service object is made.
        if (!mEnquadramentos) {
            F_EnquadramentoPJ fabrica;
            fabrica.XMLEnquadramento(Programa::caminhoTabela("Perfis.xml").string());
            mEnquadramentos = fabrica.Construir();
            if (!mEnquadramentos) return nullptr;  // the next call tries the table again
        }
        // A linear search in which both codes must match exactly. If two entries share the same
        // pair, the first one in the collection's order is returned.
        for (const auto& e : *mEnquadramentos)
            if (e.valor->TipoContribuinte() == tipoContribuinte && e.valor->TipoEntidade() == tipoEntidade) return e.valor;
        return nullptr;
    });
}

std::string S_Demonstrativo::montarDescricaoDemonstrativo(const V_DemonstrativoLista& linha) {
    return protegido<std::string>("S_Demonstrativo - montarDescricaoDemonstrativo", {}, [&]() -> std::string {
        // Declared outside the choice below so that the reference has something to bind to when no
        // calendar was injected, and so that it lives until the text is finished.
        S_Calendario calendarioProprio;
        S_Calendario& calendario = mServicoCalendario ? *mServicoCalendario : calendarioProprio;
        std::string texto = std::string(aparar(linha.NomeEmpresarial())) + " - CNPJ: " + S_CNPJ::formataCNPJ(linha.CNPJ()) +
                            ", " +
                            calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(linha.MesAno()),
                                                     std::stoi(std::string(S_Calendario::cFORMATO_M_Mes_AAAA))) +
                            ", " + obterTipoDemonstrativoPorID(linha.Tipo()) + "\r\n";
        // Code "0" is the normal situation and adds no second line. The text then ends in two line
        // breaks, one closing the first line and one added at the return; a special situation
        // makes it three in all.
        if (linha.SituacaoEspecial() != cSITUACAO_NORMAL) {
            // std::stoi throws on a code that does not start with a number, an empty one included.
            // The whole description then becomes the empty text given to protegido, not just this
            // line. A numeric code with no matching situation does not fail: its caption is left
            // blank and the date is still written.
            auto situacao = interno::cnpj(mServicoCNPJ).obterSituacaoEspecialPorID(std::stoi(linha.SituacaoEspecial()));
            texto += (situacao ? situacao->situacaoEspecial() : std::string()) + " em " +
                     S_Calendario::formataDataAAAAMMDD(linha.DataSituacaoEspecial(),
                                                       std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA))) +
                     "\r\n";
        }
        return texto + "\r\n";
    });
}

}  // namespace zezav
