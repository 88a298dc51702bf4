#pragma once
// The pending-item reports of a verification and of an import, printed through the page
// engine: the header repeated on every page, and the item printer that decides the page breaks.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printing/MotorPagina.h"

namespace zezav {

class S_CNPJ;
class S_Calendario;
class S_Credito;
class S_Ficha;
class Demonstrativo;
class E_Pendencia;
class Mensagem;

class ImpressaoPendencias {
public:
    // The services are the printing service's slots, filled at start-up.
    ImpressaoPendencias(MotorPagina& motor, const std::shared_ptr<S_Calendario>& calendario,
                        const std::shared_ptr<S_CNPJ>& cnpj, const std::shared_ptr<S_Credito>& creditos,
                        const std::shared_ptr<S_Ficha>& ficha)
        : mMotor(motor), mCalendario(calendario), mCNPJ(cnpj), mCreditos(creditos), mFicha(ficha) {}
    ImpressaoPendencias(const ImpressaoPendencias&) = delete;
    ImpressaoPendencias& operator=(const ImpressaoPendencias&) = delete;

    // The pending-item reports break their pages at this line.
    static constexpr double cULTIMA_LINHA_RELATORIO = 65;
    // The header of the verification report on every page: authority lines, the statement's
    // CNPJ, name, month, situation and type, the title with "Página NN", the legend of the two
    // item types and the counts.
    bool ImprimirCabecalhoRelacaoPendencias(const Demonstrativo& demonstrativo, std::int16_t NumeroPagina,
                                            std::int16_t QuantidadeErros, std::int16_t QuantidadeAvisos);
    // The header of the import report: the same rows, with the statement's data from the six
    // texts the import window holds and the import's own title and legend. The situation is
    // the caption of its code, with the event date only when it is not the normal situation.
    bool ImprimirCabecalhoRelacaoPendenciasImportacao(std::string_view sCNPJ, std::string_view sNome,
                                                      std::string_view sMesAno, std::string_view sSituacao,
                                                      std::string_view sDataSituacao, std::string_view sTipo,
                                                      std::int16_t NumeroPagina, int QuantidadeErros, int QuantidadeAvisos);
    // One item of the verification report: where it lies (folder and sheet, product, credit
    // type or column, line) in bold, then its type and "code - text". When it would pass the
    // report's last line it prints nothing and sets booQuebraPagina; with forcar (the first
    // item under a header) it prints all the same, so an item taller than a page cannot break
    // pages without end.
    bool ImprimirPendencia(const E_Pendencia& objPendencia, bool& booQuebraPagina, bool forcar);
    // One item of the import report, told by its fields (the import layer sits above this
    // one): "record - record type - field" in bold, then "ERRO - " and "code - text". Page
    // breaks as ImprimirPendencia.
    bool ImprimirPendenciaImportacao(int Registro, std::string_view TipoRegistro, std::string_view OrdemCampo,
                                     const Mensagem* mensagem, bool& booQuebraPagina, bool forcar);

private:
    // The rows of the pending-item report header, by their number (1 to 32); the import header
    // replaces some of them.
    using LinhasCabecalho = std::vector<std::pair<int, std::vector<Passo>>>;
    LinhasCabecalho linhasCabecalhoPendencias(const std::string& cnpj, const std::string& nome,
                                              const std::string& mesAno, const std::string& situacao,
                                              const std::string& tipo, std::int16_t pagina, int erros, int avisos);
    bool imprimirCabecalho(const LinhasCabecalho& linhas);
    // The fit test and the print of one report item: location, "type - ", message.
    bool imprimirItemRelatorio(const std::string& local, const std::string& mensagem, const std::string& tipo,
                               bool& booQuebraPagina, bool forcar);

    MotorPagina& mMotor;
    const std::shared_ptr<S_Calendario>& mCalendario;
    const std::shared_ptr<S_CNPJ>& mCNPJ;
    const std::shared_ptr<S_Credito>& mCreditos;
    const std::shared_ptr<S_Ficha>& mFicha;
};

}  // namespace zezav
