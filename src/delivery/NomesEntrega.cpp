// Delivery-file names: the name check, the key read back from a name, the receipt's path; and
// the services every delivery routine shares.
#include <cctype>
#include <filesystem>

#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/TabelasReferencia.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "reference/S_CNPJ.h"
#include "reference/S_UF.h"

namespace zezav {

namespace {

// The program version the delivery header carries.
constexpr std::string_view cVERSAO_PROGRAMA = "240";
// Shortest delivery-file name (CNPJ, acronym, periodicity, month, type, ".DEC") and folder name.
constexpr std::size_t cTAMANHO_MINIMO_ARQUIVO = 41;
constexpr std::size_t cTAMANHO_MINIMO_PASTA = 37;
constexpr int cANO_MINIMO = 2008;

bool digitos(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Characters p to q of a name, 1-based and inclusive.
std::string_view trecho(std::string_view nome, std::size_t p, std::size_t q) { return nome.substr(p - 1, q - p + 1); }

std::string_view parteNome(std::string_view caminho) {
    auto barra = caminho.rfind('/');
    return barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace

P_DemonstrativoEntrega::P_DemonstrativoEntrega() : mIdentidade(identidadePrograma()) {}

P_DemonstrativoEntrega::Identidade P_DemonstrativoEntrega::identidadePrograma() {
    return {std::string(Programa::cSIGLA), std::string(cVERSAO_PROGRAMA), contextoTabelas().versaoDesenvolvimento};
}

int P_DemonstrativoEntrega::mensagem(const std::string& codigo, int estilo, std::optional<std::string> p1,
                                     std::optional<std::string> p2) {
    if (!mServicoMensagem) {
        depurar("P_DemonstrativoEntrega - mensagem sem serviço: " + codigo);
        return 0;
    }
    return mServicoMensagem->exibeMensagemErro(codigo, estilo, {}, p1, p2);
}

S_Arquivo& P_DemonstrativoEntrega::arquivo() {
    if (!mServicoArquivo) mServicoArquivo = std::make_shared<S_Arquivo>();
    return *mServicoArquivo;
}

S_Drive& P_DemonstrativoEntrega::drive() {
    if (!mServicoDrive) mServicoDrive = std::make_shared<S_Drive>();
    return *mServicoDrive;
}

bool P_DemonstrativoEntrega::ufValida(std::string_view uf) {
    if (!mServicoUF) mServicoUF = std::make_shared<S_UF>();
    return mServicoUF->validarUF(uf);
}

bool P_DemonstrativoEntrega::validaNomeDiretorioArquivo(const std::string& caminho, std::string_view tipo,
                                                        std::string_view extensao, bool qualquerVersao) {
    (void)qualquerVersao;  // the year bound is the same for every version
    return protegido("P_DemonstrativoEntrega - validaNomeDiretorioArquivo", false, [&] {
        const std::string_view nome = parteNome(caminho);
        const bool arquivo = tipo == cARQUIVO;
        if (nome.size() < (arquivo ? cTAMANHO_MINIMO_ARQUIVO : cTAMANHO_MINIMO_PASTA)) return false;
        if (!digitos(trecho(nome, 1, 14))) return false;
        if (trecho(nome, 15, 23) != "-" + mIdentidade.sigla + "-") return false;
        if (nome[23] != '1' && nome[23] != '2') return false;
        const std::string_view mesAno = trecho(nome, 26, 31);
        if (!digitos(mesAno)) return false;
        const int mes = std::stoi(std::string(mesAno.substr(0, 2))), ano = std::stoi(std::string(mesAno.substr(2)));
        if (mes < 1 || mes > 12 || ano < cANO_MINIMO) return false;
        const std::string_view tipoDemonstrativo = trecho(nome, 32, 37);
        if (tipoDemonstrativo != "-ORIGI" && tipoDemonstrativo != "-RETIF") return false;
        const auto ponto = nome.rfind('.');
        if (nome.size() > (arquivo ? cTAMANHO_MINIMO_ARQUIVO : cTAMANHO_MINIMO_PASTA) && ponto != std::string_view::npos &&
            ponto + 1 >= 40) {
            const std::string_view situacao = arquivo ? nome.substr(38, ponto - 38) : nome.substr(38);
            if (situacao.find_first_of("'\" ") != std::string_view::npos) return false;
            if (!mServicoCNPJ) mServicoCNPJ = std::make_shared<S_CNPJ>();
            if (!mServicoCNPJ->obterSituacaoEspecialPorDescricaoSemFormatacao(situacao)) return false;
        }
        if (arquivo) {
            const std::string final = "." + std::string(extensao);
            if (nome.size() < final.size() || nome.substr(nome.size() - final.size()) != final) return false;
        }
        return true;
    });
}

std::optional<ChaveArquivoEntrega> P_DemonstrativoEntrega::obterChaveNomeArquivoEntrega(const std::string& nomeArquivo) {
    // Only a name that passes the check is parsed: any other reads as no key.
    if (!validaNomeDiretorioArquivo(nomeArquivo, cARQUIVO, cTIPO_ARQUIVO_DEMONSTRATIVO, false)) return std::nullopt;
    return protegido("P_DemonstrativoEntrega - obterChaveNomeArquivoEntrega", std::optional<ChaveArquivoEntrega>(), [&] {
        const std::string_view completo = parteNome(nomeArquivo);
        const std::string_view nome = completo.substr(0, completo.size() - 4);
        ChaveArquivoEntrega chave;
        chave.CNPJ = std::string(nome.substr(0, S_CNPJ::Tamanho));
        chave.Periodicidade = std::string(trecho(nome, 24, 24));
        chave.MMAAAA = std::string(trecho(nome, 26, 31));
        chave.Retificador = trecho(nome, 33, 37) != "ORIGI";
        chave.SituacaoEspecial = "00";
        if (nome.size() >= 38) {
            if (!mServicoCNPJ) mServicoCNPJ = std::make_shared<S_CNPJ>();
            auto situacao = mServicoCNPJ->obterSituacaoEspecialPorDescricaoSemFormatacao(nome.substr(38));
            if (!situacao) return std::optional<ChaveArquivoEntrega>();
            std::string id = std::to_string(situacao->ID());
            chave.SituacaoEspecial = std::string(id.size() < 2 ? 2 - id.size() : 0, '0') + id;
        }
        return std::optional<ChaveArquivoEntrega>(std::move(chave));
    });
}

std::string P_DemonstrativoEntrega::converterExtensao(const std::string& caminho, std::string_view extensao) {
    const auto barra = caminho.rfind('/');
    const auto ponto = caminho.rfind('.');
    // Only a dot inside the file name starts an extension; a dot of a folder does not.
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra))
        return caminho + "." + std::string(extensao);
    return caminho.substr(0, ponto + 1) + std::string(extensao);
}

}  // namespace zezav
