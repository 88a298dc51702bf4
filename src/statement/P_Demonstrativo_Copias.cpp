// Backup copies of stored statements, their restore, and the recovery of registration data and
// products from another stored statement of the same company.
//
// A backup copy carries the stored file's records unchanged under another first line, so the
// copy and the restore move whole records and never rebuild one; the recovery moves the two
// registration records the same way and leaves the product registration to the sheets'
// contents, through a statement loaded and saved by the stored-file loader and writer.

#include <algorithm>
#include <filesystem>

#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "reference/S_Calendario.h"
#include "reference/S_Produto.h"
#include "statement/Demonstrativo.h"
#include "statement/FichasProduto.h"
#include "statement/P_Demonstrativo.h"
#include "statement/P_DemonstrativoInterno.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

constexpr std::string_view cFIM = S_Arquivo::cFIM_LINHA;
constexpr std::string_view cTITULO_CONVERSAO = "Restauração de Cópia de Segurança";

// The records of a text, each without its CR LF (a last piece without one is left out).
std::vector<std::string> registrosDe(const std::string& texto) {
    std::vector<std::string> r;
    for (std::size_t inicio = 0;;) {
        const auto fim = texto.find(cFIM, inicio);
        if (fim == std::string::npos) break;
        r.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + cFIM.size();
    }
    return r;
}

std::string nomeDe(const std::string& caminho) { return fs::path(caminho).filename().string(); }

// Positions 15-22 of a previous-version copy's name: its edition.
constexpr std::string_view cEDICAO_MENSAL = "-RADURI-";
constexpr std::string_view cEDICAO_SEMESTRAL = "-VEDUDA-";
std::string_view edicaoVersaoAnterior(const std::string& caminho) {
    const std::string nome = nomeDe(caminho);
    if (nome.size() < 22) return {};
    const std::string_view parte = std::string_view(nome).substr(14, 8);
    if (parte == cEDICAO_MENSAL) return cEDICAO_MENSAL;
    if (parte == cEDICAO_SEMESTRAL) return cEDICAO_SEMESTRAL;
    return {};
}

bool digitos(std::string_view s, std::size_t tamanho) {
    return s.size() == tamanho && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An AAAAMMDD date of the calendar, or a blank one.
bool dataOuVazia(std::string_view data) {
    if (aparar(data).empty()) return true;
    return digitos(data, 8) &&
           S_Calendario::ValidaData(std::string(data.substr(6, 2)) + std::string(data.substr(4, 2)) +
                                    std::string(data.substr(0, 4)));
}

}  // namespace

int P_Demonstrativo::mensagem(std::string_view codigo, int estilo, std::optional<std::string> p1,
                              std::optional<std::string> titulo) {
    if (!mServicoMensagem) return CaixaMensagemRoteiro::respostaPadrao(estilo);
    return mServicoMensagem->exibeMensagemErro(std::string(codigo), estilo, titulo, p1);
}

int P_Demonstrativo::lerComRepeticao(const std::string& arquivo, std::string& texto) {
    for (;;) {
        const int erro = interno::arquivo(mServicoArquivo).lerArquivo(arquivo, texto);
        if (erro == 0) return 0;
        depurar(rotuloErro("P_Demonstrativo - lerComRepeticao", erro, "falha ao ler " + arquivo, "P_Demonstrativo"));
        if (mensagem(S_Mensagem::obtemCodigoErroPorNumeroErroVB(erro), Botao::cREPETIR_CANCELAR | Botao::cCRITICO) !=
            Botao::cREPETIR)
            return erro;
    }
}

// ---------------------------------------------------------------- the copy's key

bool P_Demonstrativo::chaveArmazenamentoValida(const V_DemonstrativoLista& l) {
    const std::string& mesAno = l.MesAno();
    if (!digitos(l.CNPJ(), 14) || (l.Periodicidade() != "1" && l.Periodicidade() != "2") || !digitos(mesAno, 6))
        return false;
    const long mes = interno::valorInteiro(mesAno.substr(4, 2));
    if (mes < 1 || mes > 12) return false;
    if (!chaveSituacao(l.SituacaoEspecial())) return false;
    if (!dataOuVazia(l.DataSituacaoEspecial())) return false;
    const std::string& d = l.Desenquadramento();
    return d == S_Demonstrativo::cNAO_INFORMADO || d == S_Demonstrativo::cSIM || d == S_Demonstrativo::cNAO;
}

std::shared_ptr<V_DemonstrativoLista> P_Demonstrativo::linhaDaCopia(const std::string& arquivoCopia,
                                                                    const std::string& texto) {
    const std::string tipo(cTIPO_ARQUIVO_COPIA_SEGURANCA), arquivo(cARQUIVO);
    std::string versao;
    std::shared_ptr<V_DemonstrativoLista> linha;
    if (edicaoVersaoAnterior(arquivoCopia).empty()) {
        if (validaNomeDiretorioArquivo(arquivoCopia, arquivo, tipo, false) &&
            validaArquivoCopiaSeguranca(arquivoCopia, texto, versao))
            linha = obterDadosDemonstrativoLista(texto, versao, arquivoCopia);
    } else if (validaNomeDiretorioArquivoVersaoMS(arquivoCopia, arquivo, tipo, false) &&
               validaArquivoCopiaSegurancaVersaoMS(arquivoCopia, texto, versao)) {
        linha = obterDadosDemonstrativoListaVersaoMS(texto, versao, arquivoCopia);
    }
    // The copy's name does not carry the fields that name the stored file (the situation date,
    // the exclusion flag): they are only what the copy says, so they are checked here before
    // any path is built from them.
    if (!linha || !chaveArmazenamentoValida(*linha)) return nullptr;
    return linha;
}

std::shared_ptr<V_DemonstrativoLista> P_Demonstrativo::obterLinhaCopiaSeguranca(const std::string& arquivoCopia,
                                                                                int& erro) {
    std::string texto;
    erro = lerComRepeticao(arquivoCopia, texto);
    if (erro != 0) return nullptr;
    auto linha = linhaDaCopia(arquivoCopia, texto);
    if (!linha) erro = cARQUIVO_INVALIDO;
    return linha;
}

bool P_Demonstrativo::existeDemonstrativoArmazenadoComMesmasCaracteristicas(const std::string& arquivoCopia,
                                                                            std::string& arquivoEncontrado) {
    arquivoEncontrado.clear();
    std::string texto;
    if (interno::arquivo(mServicoArquivo).lerArquivo(arquivoCopia, texto) != 0) return false;
    auto linha = linhaDaCopia(arquivoCopia, texto);
    if (!linha) return false;
    V_DemonstrativoChave chave;
    chave.CNPJ(linha->CNPJ());
    chave.Periodicidade(linha->Periodicidade());
    chave.MesAno(linha->MesAno());
    chave.SituacaoEspecial(linha->SituacaoEspecial());
    chave.DataSituacaoEspecial(linha->DataSituacaoEspecial());
    chave.Desenquadramento(linha->Desenquadramento());
    chave.DataDesenquadramento(linha->DataDesenquadramento());
    return existeDemonstrativo(chave, arquivoEncontrado);
}

// ---------------------------------------------------------------- backup copy and restore

bool P_Demonstrativo::recusadoNaCarga(const std::string& texto, std::string_view codigo, const std::string& nomeArquivo,
                                      const char* rotulo) {
    RecusaCarga recusa;
    const bool abre = protegido(rotulo, false, [&] { return montarDosRegistros(texto, true, recusa) != nullptr; });
    if (abre) return false;
    const std::string motivo = recusa.motivo.empty()
                                   ? std::string("o arquivo não pôde ser lido como demonstrativo")
                                   : "registro " + std::to_string(recusa.registro) +
                                         (recusa.tipo.empty() ? std::string() : " (" + recusa.tipo + ")") + ": " +
                                         recusa.motivo;
    depurar(std::string(rotulo) + " - " + nomeArquivo + " - " + motivo);
    if (mServicoMensagem)
        mServicoMensagem->exibeMensagemErro(std::string(codigo), Botao::cOK_APENAS | Botao::cCRITICO, {}, nomeArquivo,
                                            motivo);
    return true;
}

int P_Demonstrativo::gravarCopiaDeSeguranca(const V_DemonstrativoLista& linha, const std::string& arquivoArmazenado,
                                            const std::string& arquivoCopia) {
    S_Arquivo& arquivo = interno::arquivo(mServicoArquivo);
    std::string texto, versao;
    if (const int erro = lerComRepeticao(arquivoArmazenado, texto)) return erro;
    // A stored file that fails its own check is never laundered into a copy with a fresh check
    // value.
    if (!validaArquivoDemonstrativoArmazenado(arquivoArmazenado, texto, versao)) return cARQUIVO_INVALIDO;
    std::string copia = gerarRegistroCabecalho(cTIPO_ARQUIVO_COPIA_SEGURANCA) + arquivo.extrairConteudoArquivo(texto);
    copia += arquivo.assinarArquivo(copia);
    // The copy must be the one its name announces, or the backup list would never show it.
    if (!validaNomeDiretorioArquivo(arquivoCopia, std::string(cARQUIVO), std::string(cTIPO_ARQUIVO_COPIA_SEGURANCA),
                                    false) ||
        !validaArquivoCopiaSeguranca(arquivoCopia, copia, versao))
        return cARQUIVO_INVALIDO;
    return arquivo.gravarArquivo(copia, arquivoCopia);
}

bool P_Demonstrativo::converterCopiaSegurancaVersaoMS(std::string& registros, const std::string& periodicidade) {
    return protegido("P_Demonstrativo - converterCopiaSegurancaVersaoMS", false, [&] {
        const std::string desconto =
            mensagem(cMSG_CONVERSAO_VERSAO_ANTERIOR, Botao::cSIM_NAO, {}, std::string(cTITULO_CONVERSAO)) == Botao::cSIM
                ? std::string(S_Demonstrativo::cSIM)
                : std::string(S_Demonstrativo::cNAO);
        const std::string zero(14, '0');
        std::string novo;
        // An empty line is kept as it stands: the check of the restored records refuses it,
        // where stopping there would restore only the records before it.
        for (std::string r : registrosDe(registros)) {
            const std::string_view tipo = std::string_view(r).substr(0, std::min<std::size_t>(4, r.size()));
            // Each insertion counts its offset in the record as already changed by the ones
            // before it; a record too short for one throws, and nothing is converted.
            if (tipo == "R01 ") {
                r.insert(18, periodicidade);
                r.insert(75, "0" + std::string(8, '0'));
                r.insert(94, desconto);
            } else if (tipo == "R13 " || tipo == "R23 ") {
                r[3] = 'A';
            } else if (tipo == "R14 " || tipo == "R24 ") {
                r.insert(24, zero);
                r.insert(94, zero);
                r.insert(178, zero);
            }
            novo += r;
            novo += cFIM;
        }
        registros = std::move(novo);
        return true;
    });
}

int P_Demonstrativo::restaurarCopiaDeSeguranca(const V_DemonstrativoLista& linha, const std::string& arquivoCopia,
                                               const std::string& arquivoArmazenado) {
    S_Arquivo& arquivo = interno::arquivo(mServicoArquivo);
    std::string texto;
    if (const int erro = lerComRepeticao(arquivoCopia, texto)) return erro;
    // The copy is checked again as it is now, and must name exactly the file to be written.
    auto daCopia = linhaDaCopia(arquivoCopia, texto);
    if (!daCopia || arquivoArmazenado.empty() ||
        gerarNomeArquivoArmazenamento(daCopia->CNPJ(), daCopia->Periodicidade(), daCopia->MesAno(),
                                      daCopia->SituacaoEspecial(), daCopia->DataSituacaoEspecial(),
                                      daCopia->Desenquadramento(), daCopia->DataDesenquadramento()) != arquivoArmazenado)
        return cARQUIVO_INVALIDO;

    std::string registros = arquivo.extrairConteudoArquivo(texto);
    const std::string_view edicao = edicaoVersaoAnterior(arquivoCopia);
    if (!edicao.empty() &&
        !converterCopiaSegurancaVersaoMS(registros, std::string(edicao == cEDICAO_MENSAL
                                                                    ? S_Demonstrativo::cPeriodicidade_MENSAL
                                                                    : S_Demonstrativo::cPeriodicidade_SEMESTRAL)))
        return cARQUIVO_INVALIDO;  // a record too short for its change: the copy is not what it claims
    std::string armazenado = gerarRegistroCabecalho(cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO) + registros;
    armazenado += arquivo.assinarArquivo(armazenado);
    // What is written is a stored file that opens under its own name in the folder of stored
    // statements, and nowhere else.
    std::string versao;
    if (!validaArquivoDemonstrativoArmazenado(arquivoArmazenado, armazenado, versao)) return cARQUIVO_INVALIDO;
    // A check value proves only that the copy was signed, not that it holds a statement.
    if (recusadoNaCarga(armazenado, cMSG_COPIA_DANIFICADA, nomeDe(arquivoCopia),
                        "P_Demonstrativo - restaurarCopiaDeSeguranca"))
        return cCOPIA_DANIFICADA;
    const int resultado = arquivo.gravarArquivo(armazenado, arquivoArmazenado);
    if (resultado == -1) mensagem(cMSG_SEM_ESPACO, Botao::cOK_APENAS | Botao::cCRITICO);
    return resultado;
}

// ---------------------------------------------------------------- recovery

bool P_Demonstrativo::recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& origem,
                                               const std::string& destino, IJanelaProgresso& progresso) {
    S_Arquivo& arquivo = interno::arquivo(mServicoArquivo);
    std::string textoOrigem, textoDestino, versao;
    if (lerComRepeticao(origem, textoOrigem) != 0) return false;
    if (!validaArquivoDemonstrativoArmazenado(origem, textoOrigem, versao)) {
        mensagem(cMSG_RECUPERACAO_RECUSADA, Botao::cOK_APENAS | Botao::cCRITICO, nomeDe(origem));
        return false;
    }
    std::string cadastrais = arquivo.obterRegistroDoArquivo(textoOrigem, 3);
    const std::string representante = arquivo.obterRegistroDoArquivo(textoOrigem, 4);
    if (lerComRepeticao(destino, textoDestino) != 0) return false;
    // The destination is written anew with a fresh check value: it must be whole beforehand.
    std::string registros = arquivo.extrairConteudoArquivo(textoDestino);
    if (!validaArquivoDemonstrativoArmazenado(destino, textoDestino, versao) ||
        cadastrais.rfind("R02 ", 0) != 0 || representante.rfind("R03 ", 0) != 0 ||
        arquivo.obterRegistroDoArquivo(registros, 2).rfind("R02 ", 0) != 0 ||
        arquivo.obterRegistroDoArquivo(registros, 3).rfind("R03 ", 0) != 0) {
        mensagem(cMSG_RECUPERACAO_RECUSADA, Botao::cOK_APENAS | Botao::cCRITICO, nomeDe(destino));
        return false;
    }
    // The sheet-02 record keeps the destination's own CNPJ (the branch may differ), as the
    // writer puts it there on every save.
    std::string cadastraisDestino = cadastrais;
    cadastraisDestino.replace(4, 14, arquivo.obterRegistroDoArquivo(registros, 2).substr(4, 14));
    registros = arquivo.substituirRegistroDoArquivo(registros, 2, cadastraisDestino);
    registros = arquivo.substituirRegistroDoArquivo(registros, 3, representante);
    std::string novo = gerarRegistroCabecalho(cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO) + registros;
    novo += arquivo.assinarArquivo(novo);
    // The source passed its check value only: records it holds that would not open (a line
    // longer than its layout, a line end inside, a character a sheet refuses) must not turn a
    // destination that opens into one that does not.
    if (recusadoNaCarga(novo, cMSG_RECUPERACAO_INVALIDA, nomeDe(destino), "P_Demonstrativo - recuperarDadosCadastrais"))
        return false;
    if (arquivo.gravarArquivo(novo, destino) != 0) {
        mensagem(cMSG_RECUPERACAO_NAO_GRAVADA, Botao::cOK_APENAS | Botao::cCRITICO);
        return false;
    }
    mensagem(cMSG_DADOS_RECUPERADOS, Botao::cOK_APENAS | Botao::cINFORMACAO);
    return recuperarProdutos(textoOrigem, destino, progresso);
}

bool P_Demonstrativo::recuperarDadosCadastraisProdutos(const std::string& origem, const std::string& destino,
                                                       IJanelaProgresso& progresso) {
    std::string textoOrigem;
    if (lerComRepeticao(origem, textoOrigem) != 0) return false;
    return recuperarProdutos(textoOrigem, destino, progresso);
}

bool P_Demonstrativo::recuperarProdutos(const std::string& textoOrigem, const std::string& destino,
                                        IJanelaProgresso& progresso) {
    S_BancoDeDados& banco = interno::banco(mServicoBancoDeDados, mServicoArquivo);
    // Loading makes the destination the current stored file; the one current before comes back.
    struct Corrente {
        S_BancoDeDados& banco;
        std::string anterior = banco.arquivoCorrente();
        ~Corrente() { banco.abrirArquivo(anterior); }
    } corrente{banco};

    // Released without saving on every way out but the last.
    auto d = carregar(destino);
    if (!d) return false;

    std::vector<std::pair<const FichasProduto*, E_FichaSelecaoProdutos*>> cadastros;
    for (const auto& f : cFICHAS_PRODUTO)
        if (auto* c = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha(std::string(f.cadastro))))
            cadastros.emplace_back(&f, c);
    if (cadastros.empty()) return true;

    const std::vector<std::string> registros = registrosDe(textoOrigem);
    const std::string r01 = registros.size() > 1 ? registros[1] : std::string();
    // The option flags of the source that allow products: rates differentiated (contributor,
    // substitute) and per unit of product (contributor, substitute).
    bool temProdutos = false;
    for (std::size_t k = 86; k <= 89; ++k) temProdutos = temProdutos || (r01.size() > k && r01[k] == S_Demonstrativo::cSIM[0]);
    if (!temProdutos) return true;
    if (mensagem(cMSG_RECUPERAR_PRODUTOS, Botao::cSIM_NAO | Botao::cPERGUNTA) != Botao::cSIM) return true;

    if (!mServicoProdutos) mServicoProdutos = std::make_shared<S_Produto>();
    const long primeiroMes = interno::valorInteiro(S_Calendario::ObterAnoMesDeData(d->PeriodoInicial()));
    // Every load keeps a registered product only when it is valid at the statement's month
    // (for a semiannual statement, the period's last month). A product taken here must pass
    // that too, or the next load would drop it again with a message: one that ends inside the
    // period is valid in the first month but not at the statement's month.
    const long mesDemonstrativo = interno::valorInteiro(d->MesAno());
    for (std::size_t n = 1; n < registros.size() && !registros[n].empty() && registros[n][0] == 'R'; ++n) {
        const std::string& r = registros[n];
        const std::string numero(aparar(std::string_view(r).substr(1, 3)));
        auto c = std::find_if(cadastros.begin(), cadastros.end(), [&](const auto& e) { return e.first->cadastro == numero; });
        if (c == cadastros.end() || r.size() < 13) continue;
        // A product the tables no longer hold, or not valid in the first month and at the
        // statement's month, is left out like any other; the products taken before it stay.
        auto produto = mServicoProdutos->obterProdutoPorCodigo(c->first->tabela, r.substr(4, 9));
        if (!produto || !produto->validade().valeEm(primeiroMes) || !produto->validade().valeEm(mesDemonstrativo)) {
            depurar("P_Demonstrativo - recuperarDadosCadastraisProdutos - produto " + r.substr(4, 9) + " deixado de lado");
            continue;
        }
        if (!c->second->ProdutosSelecionados().Existe("P" + produto->codigo())) c->second->CarregarProdutoOrdenado(produto);
    }

    bool ok = true;
    d->Carregando(true);
    for (const auto& [fichas, cadastro] : cadastros) {
        ok = cadastro->AtualizarOuvidoresRecuperarProdutos(std::string(fichas->calculoPis)) && ok;
        ok = cadastro->AtualizarOuvidoresRecuperarProdutos(std::string(fichas->calculoCofins)) && ok;
    }
    d->Carregando(false);
    progresso.processarEventos();
    // A calculation sheet that refused its lines would be saved out of step with its register.
    if (!ok || !d->fechar()) {
        mensagem(cMSG_PRODUTOS_NAO_RECUPERADOS, Botao::cOK_APENAS | Botao::cCRITICO);
        return false;
    }
    mensagem(cMSG_PRODUTOS_RECUPERADOS, Botao::cOK_APENAS | Botao::cINFORMACAO);
    return true;
}

}  // namespace zezav
