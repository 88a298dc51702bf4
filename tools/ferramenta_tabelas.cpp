// Developer program of the project: lays a reference table out for the program folder and
// writes its companion check file, or builds a table-update file from a folder of tables.
//
//   zezav_ferramenta_tabelas tabela <fonte UTF-8> <destino.xml> <data> <tipo de compilação>
//       Converts the source to Windows-1252 with CRLF line ends, checks that it is well formed,
//       writes <destino.xml> and <destino.hsh> (header line and check value of those bytes).
//   zezav_ferramenta_tabelas texto <fonte UTF-8> <destino>
//       Converts a text file (the INI) to Windows-1252 with CRLF line ends.
//   zezav_ferramenta_tabelas atualizacao <pasta TabelasBase24> <data> <tipo de compilação> <descrição> <arquivo de saída>
//       Builds a table-update file from the eighteen laid-out tables of the folder.
//
// The header (acronym, date, development version and build type) is made from the table date
// and the build type by the program's own build table, so the build and the program agree. Exit status 0 on success; otherwise a message on standard error.

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/GravacaoAtomica.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace {

int falhar(const std::string& texto) {
    std::cerr << "zezav_ferramenta_tabelas: " << texto << "\n";
    return 1;
}

int tabela(const std::string& fonte, const std::filesystem::path& destino, const std::string& cabecalho) {
    using namespace zezav;
    std::string utf8;
    if (!Tabelas::lerBytes(fonte, utf8)) return falhar("não foi possível ler " + fonte);
    std::string bytes, erro;
    if (!Tabelas::prepararTabela(utf8, bytes, erro)) return falhar(fonte + ": " + erro);
    pugi::xml_document doc;
    std::string decodificado = deWindows1252(bytes);
    auto r = doc.load_buffer(decodificado.data(), decodificado.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) return falhar(fonte + ": XML mal formado (" + r.description() + ", posição " + std::to_string(r.offset) + ")");
    std::error_code ec;
    std::filesystem::create_directories(destino.parent_path(), ec);
    if (!Tabelas::gravarTabelaComCompanheiro(destino, bytes, paraWindows1252(cabecalho)))
        return falhar("não foi possível gravar " + destino.string() + " e seu arquivo de verificação");
    return 0;
}

int texto(const std::string& fonte, const std::filesystem::path& destino) {
    std::string utf8, bytes, erro;
    if (!zezav::Tabelas::lerBytes(fonte, utf8)) return falhar("não foi possível ler " + fonte);
    if (!zezav::Tabelas::prepararTabela(utf8, bytes, erro)) return falhar(fonte + ": " + erro);
    if (zezav::gravarAtomico(destino, bytes, zezav::TemporariosNaPasta::Manter) != 0) return falhar("não foi possível gravar " + destino.string());
    return 0;
}

int atualizacao(const std::filesystem::path& pasta, const std::string& cabecalho, const std::string& descricao,
                const std::filesystem::path& saida) {
    std::string arquivo, erro;
    if (!zezav::Tabelas::montarArquivoAtualizacao(pasta, cabecalho, descricao, arquivo, erro)) return falhar(erro);
    if (zezav::gravarAtomico(saida, arquivo, zezav::TemporariosNaPasta::Manter) != 0) return falhar("não foi possível gravar " + saida.string());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string comando = argc > 1 ? argv[1] : "";
    auto cabecalho = [&](int data, int tipo) { return zezav::Programa::cabecalhoTabelas(argv[data], argv[tipo]); };
    if (comando == "tabela" && argc == 6) return tabela(argv[2], argv[3], cabecalho(4, 5));
    if (comando == "texto" && argc == 4) return texto(argv[2], argv[3]);
    if (comando == "atualizacao" && argc == 7) return atualizacao(argv[2], cabecalho(3, 4), argv[5], argv[6]);
    return falhar("uso: zezav_ferramenta_tabelas tabela <fonte> <destino.xml> <data> <tipo> | "
                  "atualizacao <pasta> <data> <tipo> <descrição> <saída>");
}
