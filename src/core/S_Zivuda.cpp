/*
 * Computes CRC check values for delivery texts, shortens file names, strips accents and hands a
 * finished file to an external transmission library. The text routines convert to Windows-1252 and
 * call the byte routines, so both give the same digits. A running value travels through the
 * caller's variable, so texts must be fed in a fixed order. Transmitir goes from INI to version,
 * library file, loading, sending and result window, and a check that fails on the way ends it with
 * false.
 */
#include "core/S_Zivuda.h"

#include <cstdlib>
#include <string_view>

#include "core/AssinaturaRecibo.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

constexpr std::string_view cCRLF = "\r\n";
// The INI reader of the original kept "Path" in a buffer of 128 characters.
constexpr std::size_t cMAXIMO_PATH_INI = 127;

// The last n characters of a UTF-8 text (all of it when shorter).
std::string ultimosCaracteres(std::string_view utf8, std::size_t n) {
    std::size_t total = contarCaracteres(utf8);
    if (total <= n) return std::string(utf8);
    std::size_t pular = total - n, i = 0;
    // Each round skips one lead byte and its continuation bytes, so the cut never splits a
    // character. For "ação" with n = 2, two rounds skip three bytes and leave "ão".
    while (pular > 0 && i < utf8.size()) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        --pular;
    }
    return std::string(utf8.substr(i));
}

// The number read from the leading digits of a text; 0 when it has none.
int numeroInicial(std::string_view texto) {
    int n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// ---------------------------------------------------------------- check values

std::string S_Zivuda::calculaHashcodeBytes(std::string_view bytes, std::uint32_t& lngHashDec) {
    std::string valor = formatarValorVerificacao(crc32Bytes(bytes));
    // The inner call runs the bytes into the running value first, then the outer one adds the
    // digits of valor; swapping them would change the running value from here on. valor itself
    // starts afresh and does not depend on lngHashDec.
    lngHashDec = crc32Bytes(valor, crc32Bytes(bytes, lngHashDec));
    return valor;
}

std::string S_Zivuda::calculaHashcode(const std::string& strConteudo, std::uint32_t& lngHashDec,
                                      std::string& strHashDec) {
    std::string valor = calculaHashcodeBytes(paraWindows1252(strConteudo), lngHashDec);
    strHashDec = formatarValorVerificacao(lngHashDec);
    return valor;
}

std::string S_Zivuda::CalcularHashCodeAcumuladoBytes(std::string& bytes, std::uint32_t& lngHashAcumulado) {
    std::string selado;
    selado.reserve(bytes.size() + bytes.size() / 8);
    bool algumaLinha = false;
    std::size_t inicio = 0;
    // Only text that ends in CR LF enters the loop: "A", CR LF, "B" yields one sealed line for "A"
    // and nothing for "B". An empty line is sealed too, with the value of an empty text.
    for (std::size_t fim; (fim = bytes.find(cCRLF, inicio)) != std::string::npos; inicio = fim + cCRLF.size()) {
        const std::string_view linha = std::string_view(bytes).substr(inicio, fim - inicio);
        selado += linha;
        // The running value takes in the line and its own value, but not the CR LF.
        selado += calculaHashcodeBytes(linha, lngHashAcumulado);
        selado += cCRLF;
        algumaLinha = true;
    }
    // linha is a view into bytes, so bytes may be replaced only once the loop is over.
    bytes = std::move(selado);
    return algumaLinha ? formatarValorVerificacao(lngHashAcumulado) : std::string();
}

std::string S_Zivuda::CalcularHashCodeAcumulado(std::string& conteudo, std::uint32_t& lngHashAcumulado) {
    std::string bytes = paraWindows1252(conteudo);
    std::string final = CalcularHashCodeAcumuladoBytes(bytes, lngHashAcumulado);
    conteudo = deWindows1252(bytes);
    return final;
}

std::string S_Zivuda::CalcHash10AcumuladoArquivoTexto(const std::string& Registro, std::uint32_t& lngHashDec,
                                                      std::string& strHashDec) {
    lngHashDec = crc32Bytes(paraWindows1252(Registro), lngHashDec);
    strHashDec = formatarValorVerificacao(lngHashDec);
    return strHashDec;
}

std::string S_Zivuda::calculaHashXMLUnico(const std::string& strArquivo) { return valorVerificacaoTexto(strArquivo); }

std::string S_Zivuda::NomeArquivoDOS(std::string_view Arquivo) {
    std::string_view nome = Arquivo;
    if (auto barra = Arquivo.rfind('/'); barra != std::string_view::npos) nome = Arquivo.substr(barra + 1);
    // "/x/ABCDEFGHIJ.DEC" gives "ABCDEFGH" and ".DEC". With a short name the two pieces overlap:
    // "/x/ab.DEC" gives "ab.DEC.DEC".
    return cortarCaracteres(nome, 8) + ultimosCaracteres(Arquivo, 4);
}

std::string S_Zivuda::QuantidadeRegistros(std::string_view conteudo) {
    std::size_t n = 0;
    for (std::size_t p = conteudo.find(cCRLF); p != std::string_view::npos; p = conteudo.find(cCRLF, p + 2)) ++n;
    return std::to_string(n);
}

std::string S_Zivuda::TiraAcentos(std::string_view Registro) {
    // Upper case comes first so that the cases below need capitals only: "ção" becomes "ÇÃO" and
    // then "CAO".
    std::string m = maiusculas(Registro);
    std::string r;
    r.reserve(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(m[i]);
        // The accented capitals of the list are all two-byte sequences C3 80..C3 9D.
        if (b == 0xC3 && i + 1 < m.size()) {
            // Rebuilds the code point from the second byte: "Ç" is C3 87, 87 & 3F is 07, and C0 +
            // 07 gives C7.
            unsigned cp = 0xC0 + (static_cast<unsigned char>(m[i + 1]) & 0x3F);
            char sem = 0;
            switch (cp) {
                case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: sem = 'A'; break;
                case 0xC8: case 0xC9: case 0xCA: case 0xCB: sem = 'E'; break;
                case 0xCC: case 0xCD: case 0xCE: case 0xCF: sem = 'I'; break;
                case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: sem = 'O'; break;
                case 0xDA: case 0xDC: sem = 'U'; break;
                case 0xD1: sem = 'N'; break;
                case 0xC7: sem = 'C'; break;
                case 0xDD: sem = 'Y'; break;
                default: break;
            }
            if (sem) {
                r.push_back(sem);
                ++i;
                continue;
            }
        }
        r.push_back(m[i]);
    }
    return r;
}

bool S_Zivuda::TestaAssinaturaZivuda(const std::string& vsAssinatura, const std::string& vsNi,
                                     const std::string& vsControle, std::int32_t viDia, std::int32_t viMes,
                                     std::int32_t viAno, std::int32_t viHora, std::int32_t viMinuto,
                                     std::int32_t viSegundo) {
    return VA5(vsAssinatura, vsNi, vsControle, viDia, viMes, viAno, viHora, viMinuto, viSegundo) == 1;
}

// ---------------------------------------------------------------- hand-over

bool S_Zivuda::versaoZivudaAceita(std::string_view versao) {
    const int ano = numeroInicial(versao.substr(0, std::min<std::size_t>(4, versao.size())));
    // The length test is needed because substr(4, 2) throws on a text shorter than four
    // characters. "200803" reads as 2008 and 3; "2008.3" gives number 0, since "." is no digit,
    // and is refused.
    const int numero = versao.size() > 4 ? numeroInicial(versao.substr(4, 2)) : 0;
    const int anoMinimo = numeroInicial(cAnoVersaoZivudaMinima), numeroMinimo = numeroInicial(cNumeroVersaoZivudaMinima);
    // A later year is accepted whatever its number: "200901" passes, "200802" does not.
    return ano > anoMinimo || (ano == anoMinimo && numero >= numeroMinimo);
}

fs::path S_Zivuda::pastaConfiguracao() {
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME, as it would depend on the
    // current directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config";
    return {};
}

void S_Zivuda::exibirNaoInstalado() {
    if (mJanelaNaoInstalado) mJanelaNaoInstalado->exibir();
    else depurar("Classe S_Zivuda - Transmitir: programa de transmissão não instalado (sem janela)");
}

bool S_Zivuda::Transmitir(std::int32_t hwnd, const std::string& caminhoArquivo, std::int16_t comCertificado,
                          const std::string& identificacao) {
    return protegido("Classe S_Zivuda - Função Transmitir:", false, [&] {
        const fs::path pasta = pastaConfiguracao();
        // cArquivoINI starts with a slash, so it is joined as text: the path operator would take
        // it as absolute and drop the folder. An unknown folder gives an empty name instead of a
        // file at the root.
        const std::string ini = pasta.empty() ? std::string() : pasta.string() + std::string(cArquivoINI);
        std::string caminhoZivuda = S_Arquivo::lerChaveINI(ini, std::string(cSecaoINI), "Path", cMAXIMO_PATH_INI);
        const std::string versao = S_Arquivo::lerChaveINI(ini, std::string(cSecaoINI), "Versao");
        if (!versaoZivudaAceita(versao)) {
            exibirNaoInstalado();
            return false;
        }

        // Trimming comes before the empty test, so a "Path" of blanks counts as empty; otherwise
        // the library would be looked for in the root folder.
        caminhoZivuda = std::string(aparar(caminhoZivuda));
        std::string encontrado;
        S_Arquivo arquivoProprio;
        S_Arquivo& arquivo = mServicoArquivo ? *mServicoArquivo : arquivoProprio;
        if (caminhoZivuda.empty() ||
            !arquivo.existeArquivoArmazenado(caminhoZivuda + std::string(cArquivoDLLTransmissao), encontrado)) {
            exibirNaoInstalado();
            return false;
        }
        // Loaded by its absolute path as found on disk; the current folder and the library
        // search path are left as they are.
        const std::string biblioteca = fs::absolute(fs::path(caminhoZivuda) / encontrado).lexically_normal().string();
        // dl is declared before zivuda and so outlives it, as local objects are destroyed in
        // reverse order.
        CarregadorBibliotecaDl dl;
        ICarregadorBiblioteca& carregador = mCarregador ? *mCarregador : dl;
        std::string erro;
        std::unique_ptr<IBibliotecaTransmissao> zivuda = carregador.carregar(biblioteca, erro);
        if (!zivuda) {
            depurar("Classe S_Zivuda - Função Transmitir: " + erro);
            if (mServicoMensagem)
                mServicoMensagem->exibeMensagemErro("005395", Botao::cCRITICO, std::string(cTituloTransmissao),
                                                    biblioteca, erro);
            return false;
        }

        // The library writes into these buffers through bare pointers, so they are allocated at
        // full size beforehand. If it writes no NUL, the padding blanks stay and
        // ExibeMensagemZivuda trims them.
        std::string mensagem(cTAMANHO_MENSAGEM_TRANSMISSAO, ' ');
        std::string complemento(cTAMANHO_COMPLEMENTO_TRANSMISSAO, ' ');
        // The path goes as the file system names it (UTF-8 here); the library answers in the
        // code page of the system's files.
        const std::int32_t resultado = zivuda->EnviarDeclaracaoEx(hwnd, caminhoArquivo.c_str(), comCertificado != 0 ? 1 : 0,
                                                                  mensagem.data(), complemento.data());
        // The message ends at its first NUL, and never goes past its buffer.
        if (auto nul = mensagem.find('\0'); nul != std::string::npos) mensagem.resize(nul);
        const std::string texto = deWindows1252(mensagem);
        depurar("Classe S_Zivuda - Função Transmitir: resultado " + std::to_string(resultado));
        // The complement goes in empty so that ExibeMensagemZivuda keeps the message's last
        // character. The message is passed on whatever the result; the number alone decides the
        // return value.
        if (mServicoMensagem)
            mServicoMensagem->ExibeMensagemZivuda(identificacao, texto, "", false, std::string(cTituloTransmissao));
        return resultado == 0;
    });
}

void S_Zivuda::AbrePaginaWeb(const std::string& endereco) {
    protegido("Classe S_Zivuda - Função AbrePaginaWeb:", [&] {
        if (mAbridor) mAbridor->abrir(endereco);
        else depurar("Classe S_Zivuda - AbrePaginaWeb sem abridor: " + endereco);
    });
}

}  // namespace zezav
