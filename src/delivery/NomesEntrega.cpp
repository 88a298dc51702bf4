// Delivery-file names: the key read back from a name; and the services every delivery routine
// shares.
#include <cctype>
#include <filesystem>

#include "core/GravacaoAtomica.h"
#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/TabelasReferencia.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "reference/S_CNPJ.h"
#include "reference/S_UF.h"
#include "statement/P_Demonstrativo.h"

namespace zezav {

namespace {

// Characters p to q of a name, 1-based and inclusive.
std::string_view trecho(std::string_view nome, std::size_t p, std::size_t q) { return nome.substr(p - 1, q - p + 1); }

// A bare name comes back whole, and a path that ends in the separator gives an empty name.
std::string_view parteNome(std::string_view caminho) {
    auto barra = caminho.rfind('/');
    return barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace

// The name check is applied to the name the finished file would have had, not to the temporary's
// own name. An empty alvo means that the entry is no write in progress.
bool ehTemporarioDeArquivoEntrega(const std::filesystem::directory_entry& entrada, P_Demonstrativo& nomes) {
    const std::string alvo = alvoDoTemporarioDeGravacao(entrada.path().filename().string());
    return !alvo.empty() && ehArquivoComum(entrada) &&
           nomes.validaNomeDiretorioArquivo(alvo, std::string(P_Demonstrativo::cARQUIVO),
                                            std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO), false);
}

// The identity is copied once, here: a later change of the table context does not reach this
// object unless IdentidadeEntrega is called.
P_DemonstrativoEntrega::P_DemonstrativoEntrega() : mIdentidade(identidadePrograma()) {}

P_DemonstrativoEntrega::Identidade P_DemonstrativoEntrega::identidadePrograma() {
    return {std::string(Programa::cSIGLA), std::string(Programa::cVERSAO_PROGRAMA), contextoTabelas().versaoDesenvolvimento};
}

int P_DemonstrativoEntrega::mensagem(const std::string& codigo, int estilo, std::optional<std::string> p1,
                                     std::optional<std::string> p2) {
    // Without a message service the code goes to the debug log and the answer is 0, so the
    // routines also run unwired.
    if (!mServicoMensagem) {
        depurar("P_DemonstrativoEntrega - mensagem sem serviço: " + codigo);
        return 0;
    }
    return mServicoMensagem->exibeMensagemErro(codigo, estilo, {}, p1, p2);
}

// A service that was not given is made on first use and kept. The getters below do the same, which
// lets the class work without ligarEntrega; a service set beforehand is the one used.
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

P_Demonstrativo& P_DemonstrativoEntrega::persistencia() {
    if (!mPersistencia) mPersistencia = std::make_shared<P_Demonstrativo>();
    return *mPersistencia;
}

bool P_DemonstrativoEntrega::nomeEntregaValido(const std::string& caminho) {
    return persistencia().validaNomeDiretorioArquivo(caminho, std::string(P_Demonstrativo::cARQUIVO),
                                                     std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO), false);
}

std::optional<ChaveArquivoEntrega> P_DemonstrativoEntrega::obterChaveNomeArquivoEntrega(const std::string& nomeArquivo) {
    // Only a name that passes the check is parsed: any other reads as no key.
    if (!nomeEntregaValido(nomeArquivo)) return std::nullopt;
    // A position beyond the end of the name makes substr throw; the guard turns that into no key.
    return protegido("P_DemonstrativoEntrega - obterChaveNomeArquivoEntrega", std::optional<ChaveArquivoEntrega>(), [&] {
        const std::string_view completo = parteNome(nomeArquivo);
        // Takes off the dot and the three-letter extension, so the positions below count within
        // the bare name.
        const std::string_view nome = completo.substr(0, completo.size() - 4);
        ChaveArquivoEntrega chave;
        chave.CNPJ = std::string(nome.substr(0, S_CNPJ::Tamanho));
        chave.Periodicidade = std::string(trecho(nome, 24, 24));
        chave.MMAAAA = std::string(trecho(nome, 26, 31));
        // Any mark other than "ORIGI" reads as a rectifying file.
        chave.Retificador = trecho(nome, 33, 37) != "ORIGI";
        chave.SituacaoEspecial = "00";
        // A name of 37 characters ends at the mark and keeps "00". In a longer one character 38 is
        // skipped and the description runs from character 39 to the end; the size test also keeps
        // substr(38) within the text.
        if (nome.size() >= 38) {
            if (!mServicoCNPJ) mServicoCNPJ = std::make_shared<S_CNPJ>();
            auto situacao = mServicoCNPJ->obterSituacaoEspecialPorDescricaoSemFormatacao(nome.substr(38));
            // An unknown description voids the whole key, rather than passing for a file without a
            // special situation.
            if (!situacao) return std::optional<ChaveArquivoEntrega>();
            std::string id = std::to_string(situacao->ID());
            // Pads to two digits: id 3 has one character, gains one zero and gives "03"; id 12
            // gains none and stays "12".
            chave.SituacaoEspecial = std::string(id.size() < 2 ? 2 - id.size() : 0, '0') + id;
        }
        return std::optional<ChaveArquivoEntrega>(std::move(chave));
    });
}

}  // namespace zezav
