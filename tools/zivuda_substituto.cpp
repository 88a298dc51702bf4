// Stand-in for the transmission program's library, for development and tests: a shared library
// (file ZARORA21.DLL) exporting EnviarDeclaracaoEx with the five arguments the program passes.
//
// It sends nothing anywhere. It takes a delivery file, checks that it looks like one (its
// header line, the header's check value, a closing R9 record) and writes the receipt the real
// program would write beside it: same folder, same name, extension "REC", records HC, RC (as
// record 2), NC when a late delivery is asked for, and TC, each ended by the running check value
// and CR LF. The receipt's signature is the shared one of core/AssinaturaRecibo.h.
//
// Environment, for tests:
//   ZIVUDA_SUBSTITUTO_RECEPCAO  reception moment DDMMAAAAHHMMSS (default: now, local time)
//   ZIVUDA_SUBSTITUTO_ATRASO    when set and not empty, the receipt carries the NC record
//   ZIVUDA_SUBSTITUTO_RESULTADO when set, the result returned (the receipt is still written)
//
// Texts are Windows-1252 bytes, as the program's files are.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/AssinaturaRecibo.h"

namespace {

constexpr std::size_t cTAMANHO_MENSAGEM = 1024;
constexpr std::size_t cTAMANHO_CABECALHO = 364;
constexpr std::size_t cTAMANHO_VALOR = 10;
constexpr std::string_view cCRLF = "\r\n";

std::string dezDigitos(uLong valor) {
    char b[16];
    std::snprintf(b, sizeof b, "%010lu", static_cast<unsigned long>(valor & 0xFFFFFFFFul));
    return b;
}

uLong crc(std::string_view bytes, uLong anterior = 0) {
    return ::crc32(anterior, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

// Blank-padded on the right and cut to the width.
std::string campo(std::string_view texto, std::size_t largura) {
    std::string r(texto.substr(0, std::min(texto.size(), largura)));
    r.resize(largura, ' ');
    return r;
}

// Writes a message into the caller's buffer, ended by a NUL inside it.
void escreverMensagem(char* buffer, std::string_view texto) {
    if (!buffer) return;
    std::size_t n = std::min(texto.size(), cTAMANHO_MENSAGEM - 1);
    std::memcpy(buffer, texto.data(), n);
    buffer[n] = '\0';
}

// The short name the header's check value covers: the first eight characters of the file's
// name and the last four of the path.
std::string nomeCurto(std::string_view caminho) {
    std::string_view nome = caminho;
    if (auto barra = caminho.rfind('/'); barra != std::string_view::npos) nome = caminho.substr(barra + 1);
    return std::string(nome.substr(0, std::min<std::size_t>(8, nome.size()))) +
           std::string(caminho.substr(caminho.size() >= 4 ? caminho.size() - 4 : 0));
}

struct Recepcao {
    int dia, mes, ano, hora, minuto, segundo;
};

Recepcao momentoRecepcao() {
    if (const char* fixo = std::getenv("ZIVUDA_SUBSTITUTO_RECEPCAO"); fixo && std::strlen(fixo) == 14) {
        Recepcao r{};
        if (std::sscanf(fixo, "%2d%2d%4d%2d%2d%2d", &r.dia, &r.mes, &r.ano, &r.hora, &r.minuto, &r.segundo) == 6) return r;
    }
    std::time_t agora = std::time(nullptr);
    std::tm t{};
    localtime_r(&agora, &t);
    return {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec};
}

// Appends a record followed by its running check value and CR LF.
void anexarSelado(std::string& texto, const std::string& registro, uLong& acumulado) {
    acumulado = crc(registro, acumulado);
    texto += registro;
    texto += dezDigitos(acumulado);
    texto += cCRLF;
}

// "" when the text looks like a delivery file written for this path; otherwise why not.
std::string conferirEntrega(const std::string& caminho, const std::string& texto) {
    auto fim = texto.find(cCRLF);
    if (fim != cTAMANHO_CABECALHO + cTAMANHO_VALOR) return "o arquivo n\xE3o come\xE7" "a pelo registro de cabe\xE7" "alho";
    const std::string cabecalho = texto.substr(0, cTAMANHO_CABECALHO);
    if (cabecalho.compare(0, 8, "VERIRUZ ") != 0) return "o arquivo n\xE3o \xE9 um demonstrativo";
    if (texto.compare(cTAMANHO_CABECALHO, cTAMANHO_VALOR, dezDigitos(crc(nomeCurto(caminho) + cabecalho))) != 0)
        return "o cabe\xE7" "alho do arquivo n\xE3o confere";
    if (texto.find("\r\nR9") == std::string::npos) return "o arquivo est\xE1 incompleto";
    return {};
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t EnviarDeclaracaoEx(std::int32_t hwnd,
                                                                                  const char* caminho,
                                                                                  std::int32_t certificacao,
                                                                                  char* mensagem, char* complemento) {
    (void)hwnd;
    (void)complemento;
    const std::string arquivo = caminho ? caminho : "";
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream lido;
    lido << entrada.rdbuf();
    if (!entrada) {
        escreverMensagem(mensagem, "Zivuda: n\xE3o foi poss\xEDvel ler o arquivo " + arquivo + ".");
        return 2;
    }
    const std::string texto = lido.str();
    if (std::string motivo = conferirEntrega(arquivo, texto); !motivo.empty()) {
        escreverMensagem(mensagem, "Zivuda: o arquivo n\xE3o \xE9 uma declara\xE7\xE3o v\xE1lida (" + motivo + ").");
        return 1;
    }
    const std::string cnpj = texto.substr(21, 14);
    const std::string controle = texto.substr(101, 10);
    const Recepcao r = momentoRecepcao();
    char data[16], hora[16];
    std::snprintf(data, sizeof data, "%02d%02d%04d", r.dia, r.mes, r.ano);
    std::snprintf(hora, sizeof hora, "%02d%02d%02d", r.hora, r.minuto, r.segundo);
    const std::string assinatura =
        zezav::assinaturaRecibo(cnpj, controle, r.dia, r.mes, r.ano, r.hora, r.minuto, r.segundo);

    uLong acumulado = 0;
    std::string recibo;
    anexarSelado(recibo, "HC" + cnpj, acumulado);
    anexarSelado(recibo,
                 "RC" + cnpj + data + hora + campo("ZIVUDA - SUBSTITUTO LOCAL", 25) + "0001" + assinatura +
                     std::string(8, ' ') + campo(certificacao ? cnpj : "", 14) + std::string(30, ' '),
                 acumulado);
    if (const char* atraso = std::getenv("ZIVUDA_SUBSTITUTO_ATRASO"); atraso && *atraso) {
        anexarSelado(recibo,
                     "NC1" + std::string("02") + "00000000050000" + "0" + "20090315" + "00000000050000" + "20090301" +
                         "20090110" + "12345678" + campo("BRASILIA", 50) + campo("AUDITOR FISCAL DE TESTE", 60) +
                         campo("AUDITOR-FISCAL", 50) + "0100100" + "9701" + std::string(15, ' '),
                     acumulado);
    }
    anexarSelado(recibo, "TC" + cnpj + std::string(32, ' '), acumulado);

    std::string destino = arquivo;
    auto ponto = destino.rfind('.');
    auto barra = destino.rfind('/');
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) destino += ".";
    else destino.resize(ponto + 1);
    destino += "REC";
    const std::string temporario = destino + ".tmp";
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        saida << recibo;
        saida.flush();
        if (!saida) {
            std::remove(temporario.c_str());
            escreverMensagem(mensagem, "Zivuda: n\xE3o foi poss\xEDvel gravar o recibo " + destino + ".");
            return 3;
        }
    }
    if (std::rename(temporario.c_str(), destino.c_str()) != 0) {
        std::remove(temporario.c_str());
        escreverMensagem(mensagem, "Zivuda: n\xE3o foi poss\xEDvel gravar o recibo " + destino + ".");
        return 3;
    }
    escreverMensagem(mensagem, "Declara\xE7\xE3o recebida. O recibo de entrega foi gravado ao lado do arquivo "
                               "transmitido (" + destino.substr(destino.rfind('/') + 1) + ").");
    if (const char* resultado = std::getenv("ZIVUDA_SUBSTITUTO_RESULTADO"); resultado && *resultado)
        return static_cast<std::int32_t>(std::atoi(resultado));
    return 0;
}
