// File service: text files, INI settings, writing and deleting files.
#include "core/S_Arquivo.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/ErroArquivo.h"
#include "core/GravacaoAtomica.h"
#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

// Message codes are texts: the leading zeros belong to the code.
constexpr const char* cMSG_MIDIA_ILEGIVEL = "005040";
// The INI reader keeps at most this many characters of a value.
constexpr std::size_t cMAXIMO_VALOR_INI = 249;
// Space set aside for each folder that a write has to create.
constexpr std::uintmax_t cESPACO_POR_PASTA = 512;

// True only when the path starts with two forward slashes: "//servidor/pasta" is a network path,
// "/pasta" is not. gravarArquivo skips its free-space checks for such paths.
bool ehCaminhoRede(const std::string& caminho) { return caminho.rfind("//", 0) == 0; }

// Must be called right after the failing operation, because a further library call may change
// errno.
std::error_code erroAtual() { return std::error_code(errno, std::generic_category()); }

// Wildcard match on single-byte texts: ? one character, * any run of characters.
bool casaCuringa(std::string_view padrao, std::string_view nome) {
    // estrela remembers the last * met and volta the place in the name where its run currently
    // ends. On a mismatch the run grows by one character and matching resumes behind the star.
    // With "A*C" and "ABCC" the star first takes nothing, then "B", then "BC", and the final C
    // matches.
    std::size_t p = 0, n = 0, estrela = std::string_view::npos, volta = 0;
    while (n < nome.size()) {
        if (p < padrao.size() && (padrao[p] == '?' || padrao[p] == nome[n])) {
            ++p;
            ++n;
        } else if (p < padrao.size() && padrao[p] == '*') {
            estrela = p++;
            volta = n;
        } else if (estrela != std::string_view::npos) {
            p = estrela + 1;
            n = ++volta;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == '*') ++p;
    // Anything but stars left in the pattern means the name was too short: "AB?" does not match
    // "AB", while "AB*" does.
    return p == padrao.size();
}

// A name as the search compares it: upper case, one byte per character.
std::string chaveBusca(std::string_view utf8) { return paraWindows1252(maiusculas(utf8)); }

// Returns 0 with the whole content, or a failure number with bytes empty. An empty file is a
// success with empty bytes, so callers must look at the number to tell the two apart.
int lerBytes(const fs::path& caminho, std::string& bytes) {
    bytes.clear();
    std::error_code ec;
    auto estado = fs::status(caminho, ec);
    if (ec) return numeroErroArquivo(ec);
    // Refused here because on POSIX systems a directory can be opened for reading and would fail
    // only later.
    if (fs::is_directory(estado)) return ErroArquivo::cACESSO;
    std::ifstream f(caminho, std::ios::binary);
    if (!f) {
        auto e = erroAtual();
        // The standard does not oblige a stream to set errno, so a failed opening with errno 0 is
        // reported as cACESSO instead of as success.
        return e.value() ? numeroErroArquivo(e) : ErroArquivo::cACESSO;
    }
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) return ErroArquivo::cNOME_INVALIDO;
    bytes = s.str();
    return 0;
}

// ---------------------------------------------------------------- INI

// Blanks and tabs trimmed from both ends of a single-byte text.
std::string_view aparaIni(std::string_view t) { return aparar(t); }

// The bytes are decoded before the upper-casing, which works on UTF-8, so accented names also
// match whatever their letter case. Blanks around either name do not count.
bool mesmoNomeIni(std::string_view a, std::string_view b) {
    return maiusculas(deWindows1252(aparaIni(a))) == maiusculas(deWindows1252(aparaIni(b)));
}

// "[nome]" -> nome; false for a line that is not a section heading.
bool secaoDaLinha(std::string_view linha, std::string_view& nome) {
    linha = aparaIni(linha);
    if (linha.empty() || linha.front() != '[') return false;
    auto fim = linha.find(']');
    // A heading without its closing bracket is accepted to the end of the line: "[Geral" and
    // "[Geral] x" both give "Geral". The view points into the line and lives no longer than it.
    nome = linha.substr(1, (fim == std::string_view::npos ? linha.size() : fim) - 1);
    return true;
}

// "chave=valor" -> chave and valor; false for a line without "=" or a comment.
bool chaveDaLinha(std::string_view linha, std::string_view& chave, std::string_view& valor) {
    std::string_view t = aparaIni(linha);
    if (t.empty() || t.front() == ';') return false;
    // Only the first "=" separates, so a value may contain more of them: "a=b=c" gives the key "a"
    // and the value "b=c".
    auto igual = linha.find('=');
    if (igual == std::string_view::npos) return false;
    chave = aparaIni(linha.substr(0, igual));
    valor = aparaIni(linha.substr(igual + 1));
    return true;
}

// Accepts both CRLF and bare LF line ends. A final line end adds no empty line: "a\r\nb\r\n" gives
// two lines, and empty bytes give none.
std::vector<std::string> linhasIni(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        auto fim = bytes.find('\n', inicio);
        std::string linha = bytes.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas.push_back(std::move(linha));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return linhas;
}

// The value as the profile reader gives it: trimmed, one pair of enclosing quotes removed.
std::string valorIni(std::string_view valor) {
    // The length test keeps a value made of a single quote character intact, since its first and
    // last characters are the same one. Quotes that differ are kept.
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
        valor = valor.substr(1, valor.size() - 2);
    return std::string(valor);
}

}  // namespace

const S_Drive& S_Arquivo::drive() const {
    // Built at the first call that needs it and shared by all instances without an injected drive
    // service.
    static const S_Drive proprio;
    return mServicoDrive ? *mServicoDrive : proprio;
}

std::string S_Arquivo::codigoMensagemFalha(int numeroErro) { return S_Mensagem::obtemCodigoErroPorNumeroErroVB(numeroErro); }

// Only the Retry answer gives true. Without a message service the answer is false, which is what
// ends the retry loop of gravarArquivo when there is nobody to ask.
bool S_Arquivo::repetirAposFalha(int numeroErro, int estilo) {
    if (!mServicoMensagem) {
        depurar("Classe S_Arquivo - sem serviço de mensagens, falha " + std::to_string(numeroErro));
        return false;
    }
    return mServicoMensagem->exibeMensagemErro(codigoMensagemFalha(numeroErro), estilo) == Botao::cREPETIR;
}

fs::path S_Arquivo::caminhoIni(const std::string& NomeINI) {
    // The / operator of std::filesystem drops the program folder when NomeINI is an absolute path.
    return Programa::pasta() / (NomeINI.empty() ? std::string(Programa::cARQUIVO_INI) : NomeINI);
}

int S_Arquivo::procurarArquivo(const std::string& strNomeArquivo, std::string& arqEncontrado,
                               bool pastaAusenteFalha) const {
    arqEncontrado.clear();
    fs::path caminho(strNomeArquivo);
    fs::path pasta = caminho.parent_path();
    // A bare file name is searched in the current directory; an empty path could not be opened as
    // a folder.
    if (pasta.empty()) pasta = ".";
    // Pattern and names are compared as one byte per character, so ? stands for one accented
    // letter, which takes two bytes in UTF-8.
    const std::string padrao = chaveBusca(caminho.filename().string());
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) {
        bool ausente = ec.value() == ENOENT || ec.value() == ENOTDIR;
        // The two public searches differ here: for a stored file a missing folder just means
        // nothing found, while for a medium it is the failure that leads to the Retry question.
        if (ausente && !pastaAusenteFalha) return 0;
        return ausente ? ErroArquivo::cNOME_INVALIDO : numeroErroArquivo(ec);
    }
    std::vector<std::string> nomes;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return numeroErroArquivo(ec);
        std::error_code ecTipo;
        // Links are followed, so a link to a regular file counts. An entry whose type cannot be
        // read is skipped and does not end the search.
        if (!it->is_regular_file(ecTipo)) continue;
        std::string nome = it->path().filename().string();
        if (casaCuringa(padrao, chaveBusca(nome))) nomes.push_back(std::move(nome));
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops as if the
    // folder were complete. This test keeps a partial list from passing as a full one.
    if (ec) return numeroErroArquivo(ec);
    // Folder order is unspecified, so the smallest name is taken to give a repeatable result. The
    // comparison is by bytes of the real names: "B.TXT" comes before "a.txt".
    if (!nomes.empty()) arqEncontrado = *std::min_element(nomes.begin(), nomes.end());
    return 0;
}

bool S_Arquivo::existeArquivoArmazenado(const std::string& strNomeArquivo, std::string& arqEncontrado) {
    int erro = procurarArquivo(strNomeArquivo, arqEncontrado, false);
    if (erro) depurar("Classe S_Arquivo - Função existeArquivoArmazenado: falha " + std::to_string(erro));
    return !arqEncontrado.empty();
}

bool S_Arquivo::existeArquivoEmMidia(std::string& strNomeArquivo) {
    return protegido("Classe S_Arquivo - Função existeArquivoEmMidia:", false, [&] {
        for (;;) {
            std::string encontrado;
            int erro = procurarArquivo(strNomeArquivo, encontrado, true);
            if (erro == 0) {
                // The argument is overwritten only after a successful search, so each Retry still
                // uses the original path and a Cancel leaves it unchanged.
                strNomeArquivo = encontrado;
                return true;
            }
            // Only cNOME_INVALIDO is worth asking about; other failures, or having no message
            // service, give false at once.
            if (erro != ErroArquivo::cNOME_INVALIDO || !mServicoMensagem) return false;
            int resposta = mServicoMensagem->exibeMensagemErro(cMSG_MIDIA_ILEGIVEL,
                                                               Botao::cREPETIR_CANCELAR | Botao::cINFORMACAO);
            if (resposta != Botao::cREPETIR) return false;
        }
    });
}

int S_Arquivo::lerArquivo(const std::string& nomeArquivo, std::string& strConteudoArquivo) {
    // Emptied before anything can fail, so the caller never keeps the text of an earlier read.
    strConteudoArquivo.clear();
    return protegido("Classe S_Arquivo - Função lerArquivo:", ErroArquivo::cACESSO, [&] {
        std::string bytes;
        int erro = lerBytes(nomeArquivo, bytes);
        if (erro == 0) strConteudoArquivo = deWindows1252(bytes);
        return erro;
    });
}

void S_Arquivo::normalizarAtributosArquivo(const std::string& nomeArquivo) const {
    // A read-only file loses that mark before it is replaced or deleted; failures are ignored.
    // A symbolic link is replaced or deleted itself: the file it points to, which may lie
    // anywhere, keeps its permissions.
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(nomeArquivo, ec)))
        fs::permissions(nomeArquivo, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ec);
}

bool S_Arquivo::excluirArquivo(const std::string& nomeArquivo) {
    return protegido("Classe S_Arquivo - Função excluirArquivo:", false, [&] {
        normalizarAtributosArquivo(nomeArquivo);
        std::error_code ec;
        int erro = 0;
        // This test follows links while remove does not: a link to a regular file passes and the
        // link itself is deleted. A directory gives no error code and is reported as
        // cNAO_ENCONTRADO, like a missing file.
        if (!fs::is_regular_file(nomeArquivo, ec)) erro = ec && ec.value() != ENOENT ? numeroErroArquivo(ec) : ErroArquivo::cNAO_ENCONTRADO;
        else if (!fs::remove(nomeArquivo, ec)) erro = ec ? numeroErroArquivo(ec) : ErroArquivo::cNAO_ENCONTRADO;
        if (erro == 0) return true;
        if (mServicoMensagem) mServicoMensagem->exibeMensagemErro(codigoMensagemFalha(erro), Botao::cCRITICO);
        return false;
    });
}

// Works in a fixed order: missing folders, space for the content, write permission, then the
// atomic write. The space checks come before the steps they protect and give -1 without a
// question, since only steps run through passo can be retried.
int S_Arquivo::gravarArquivo(const std::string& strArquivo, const std::string& nomeArquivo) {
    return protegido("Classe S_Arquivo - Função gravarArquivo:", ErroArquivo::cACESSO, [&]() -> int {
        const S_Drive& unidade = drive();
        const bool rede = ehCaminhoRede(nomeArquivo);
        fs::path destino(nomeArquivo);
        fs::path pasta = destino.parent_path();
        if (pasta.empty()) pasta = ".";
        // Runs a step again while it fails and the user asks for Retry.
        auto passo = [&](auto&& executar) -> int {
            for (;;) {
                int erro = executar();
                if (erro == 0 || !repetirAposFalha(erro, Botao::cREPETIR_CANCELAR | Botao::cCRITICO)) return erro;
            }
        };

        std::error_code ec;
        if (!fs::is_directory(pasta, ec)) {
            // Missing levels, from the highest down; the drive root itself is never created.
            fs::path raiz = fs::path(unidade.extrairDriveDoPath(pasta.string()));
            // Drops a trailing separator, so that the root compares equal to the paths built in
            // the loop below, which have none.
            if (!raiz.has_filename() && raiz != raiz.root_path()) raiz = raiz.parent_path();
            std::deque<fs::path> faltam;
            // Made absolute and freed of "." and ".." so that each parent_path step climbs exactly
            // one real level.
            fs::path existente = fs::absolute(pasta, ec).lexically_normal();
            if (existente.has_filename() == false) existente = existente.parent_path();
            // Climbs to the nearest existing folder and collects the missing names in creation
            // order. If only /d exists, /d/a/b leaves existente at /d and faltam holding a, b. The
            // last condition stops the climb at the file system root, whose parent is itself.
            while (!fs::exists(existente, ec) && existente != raiz && existente != existente.parent_path()) {
                faltam.push_front(existente.filename());
                existente = existente.parent_path();
            }
            // Measured on the existing ancestor, because the target folder is not there yet. Two
            // missing folders need 2 * 512 = 1024 bytes, so 1000 free bytes give -1 before any
            // folder is created.
            std::uintmax_t livres = 0, total = 0;
            if (!rede && unidade.obterEspacoEmDisco(existente.string(), livres, total) &&
                cESPACO_POR_PASTA * faltam.size() > livres)
                return -1;
            for (const auto& nome : faltam) {
                existente /= nome;
                // Retry repeats only the current level. After Cancel the levels already created
                // stay on disk.
                int erro = passo([&] {
                    std::error_code ecPasta;
                    fs::create_directory(existente, ecPasta);
                    return numeroErroArquivo(ecPasta);
                });
                if (erro) return erro;
            }
        }

        // Converted before the space check because the sizes differ: "ção" takes 5 bytes in UTF-8
        // and 3 in the file.
        const std::string bytes = paraWindows1252(strArquivo);
        std::uintmax_t livres = 0, total = 0;
        // A drive whose free space cannot be read is not refused here: the write itself then
        // reports what really went wrong.
        if (!rede && unidade.obterEspacoEmDisco(pasta.string(), livres, total) && bytes.size() > livres) return -1;

        // Done only after the space check, so a refused write leaves the old file's permissions
        // unchanged.
        normalizarAtributosArquivo(nomeArquivo);
        return passo([&] { return gravarAtomico(destino, bytes); });
    });
}

void S_Arquivo::avisarIniNaoConfigurado(const std::string& secao, const std::string& chave) const {
    // A fixed text, not a row of the message table: the INI holds the table date, without
    // which the tables (the message table among them) cannot be read.
    const std::string texto =
        "Arquivo INI não foi configurado! \rChave: " + secao + "\rRegistro: " + chave;
    const auto& contexto = contextoTabelas();
    // The box of the message service comes first and the one of the table context is the
    // substitute. With neither, the trace is the only sign.
    std::shared_ptr<ICaixaMensagem> caixa = mServicoMensagem ? mServicoMensagem->CaixaMensagem() : nullptr;
    if (!caixa) caixa = contexto.caixa;
    depurar("Classe S_Arquivo - Função LerINI: " + texto);
    if (caixa) caixa->exibir(texto, Botao::cCRITICO, contexto.nome);
}

namespace {

// The value of a key in the INI bytes, cut to maximo bytes; "" when absent.
std::string valorChaveIni(const std::string& bytes, const std::string& strkey, const std::string& strName,
                          std::size_t maximo) {
    // The lines are raw file bytes, so the names looked for are brought to the same encoding once,
    // before the loop.
    const std::string secao = paraWindows1252(strkey), chave = paraWindows1252(strName);
    bool naSecao = false;
    for (const auto& linha : linhasIni(bytes)) {
        std::string_view nome, k, v;
        if (secaoDaLinha(linha, nome)) {
            // The first section of that name ends at the next heading. A second section of the
            // same name is not read, which agrees with textoIniComChave, which writes into the
            // first one.
            if (naSecao) break;
            naSecao = mesmoNomeIni(nome, secao);
        } else if (naSecao && chaveDaLinha(linha, k, v) && mesmoNomeIni(k, chave)) {
            std::string bruto = valorIni(v);
            // Cut after the quotes are removed and before decoding. One byte is one character
            // here, so the cut cannot split a letter.
            if (bruto.size() > maximo) bruto.resize(maximo);
            return deWindows1252(bruto);
        }
    }
    return {};
}

}  // namespace

std::string S_Arquivo::LerINI(const std::string& strkey, const std::string& strName, const std::string& NomeINI) {
    std::string valor;
    protegido("Classe S_Arquivo - Função LerINI:", [&] {
        std::string bytes;
        lerBytes(caminhoIni(NomeINI), bytes);  // a missing file reads as a missing key
        valor = valorChaveIni(bytes, strkey, strName, cMAXIMO_VALOR_INI);
        // A key that is present with nothing after "=" is announced like a missing one, because
        // both give an empty text.
        if (valor.empty()) avisarIniNaoConfigurado(strkey, strName);
    });
    return valor;
}

std::string S_Arquivo::textoIniComChave(const std::string& iniBytes, const std::string& strkey,
                                        const std::string& strName, const std::string& strText) {
    // A line break in a value would start a key or a section of its own: it becomes a blank.
    std::string texto = strText;
    // Each character is replaced separately, so a CRLF becomes two blanks.
    std::replace(texto.begin(), texto.end(), '\r', ' ');
    std::replace(texto.begin(), texto.end(), '\n', ' ');
    const std::string secao = paraWindows1252(strkey), chave = paraWindows1252(strName);
    const std::string novaLinha = chave + "=" + paraWindows1252(texto);

    std::vector<std::string> linhas = linhasIni(iniBytes);
    // The line count stands for "section not found", as no valid index can equal it.
    std::size_t inicioSecao = linhas.size();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        std::string_view nome;
        if (secaoDaLinha(linhas[i], nome) && mesmoNomeIni(nome, secao)) {
            inicioSecao = i;
            break;
        }
    }
    if (inicioSecao == linhas.size()) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one. An empty file becomes just the heading and the key.
        if (!linhas.empty() && !aparaIni(linhas.back()).empty()) linhas.emplace_back();
        linhas.push_back("[" + secao + "]");
        linhas.push_back(novaLinha);
    } else {
        // Tracks the last non-blank line of the section, so a new key joins the others ahead of
        // the blank lines before the next heading. With [A], x=1, blank, [B], a new y=2 goes in at
        // index 2, directly after x=1.
        std::size_t ultimaOcupada = inicioSecao, i = inicioSecao + 1;
        bool trocada = false;
        for (; i < linhas.size(); ++i) {
            std::string_view nome, k, v;
            if (secaoDaLinha(linhas[i], nome)) break;
            if (chaveDaLinha(linhas[i], k, v) && mesmoNomeIni(k, chave)) {
                // The whole line is replaced, including the old spelling of the key and any
                // quotes. Only the first occurrence changes, which is also the one the reader
                // returns.
                linhas[i] = novaLinha;
                trocada = true;
                break;
            }
            if (!aparaIni(linhas[i]).empty()) ultimaOcupada = i;
        }
        if (!trocada) linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(ultimaOcupada + 1), novaLinha);
    }
    std::string saida;
    for (const auto& l : linhas) {
        saida += l;
        // Every line gets CRLF, so a file that had bare LF ends is converted as a whole.
        saida += cFIM_LINHA;
    }
    return saida;
}

std::string S_Arquivo::lerChaveINI(const std::string& arquivo, const std::string& secao, const std::string& chave,
                                   std::size_t maximo) {
    return protegido("Classe S_Arquivo - Função lerChaveINI:", std::string(), [&] {
        std::string bytes;
        // Any read failure, not just a missing file, gives the empty text.
        if (arquivo.empty() || lerBytes(arquivo, bytes) != 0) return std::string();
        return valorChaveIni(bytes, secao, chave, maximo);
    });
}

void S_Arquivo::GravarINI(const std::string& strkey, const std::string& strName, const std::string& strText,
                          const std::string& NomeINI) {
    protegido("Classe S_Arquivo - Função GravarINI:", [&] {
        const fs::path caminho = caminhoIni(NomeINI);
        std::string bytes;
        int erro = lerBytes(caminho, bytes);
        // Only a missing file may go on with empty bytes, which creates it. After any other
        // failure the write would replace the existing settings with this single key, so nothing
        // is written.
        if (erro && erro != ErroArquivo::cNAO_ENCONTRADO) {
            depurar("Classe S_Arquivo - Função GravarINI: falha " + std::to_string(erro) + " ao ler " + caminho.string());
            return;
        }
        const std::string saida = textoIniComChave(bytes, strkey, strName, strText);
        if (int falha = gravarAtomico(caminho, saida))
            depurar("Classe S_Arquivo - Função GravarINI: falha " + std::to_string(falha) + " ao gravar " + caminho.string());
    });
}

}  // namespace zezav
