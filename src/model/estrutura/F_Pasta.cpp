/*
 * Builds the four fixed folders, whose IDs follow the order of the names, from 1 for CADASTRO to 4
 * for INFORMAÇÕES.
 */
#include "model/estrutura/F_Pasta.h"

namespace zezav {

std::vector<std::unique_ptr<Pasta>> F_Pasta::Construir() const {
    static constexpr const char* cNOMES[] = {"CADASTRO", "PIS/PASEP", "COFINS", "INFORMAÇÕES"};
    std::vector<std::unique_ptr<Pasta>> r;
    std::int16_t id = 0;
    for (const char* nome : cNOMES) {
        auto p = std::make_unique<Pasta>();
        p->ID(++id);
        p->Nome(nome);
        r.push_back(std::move(p));
    }
    return r;
}

}  // namespace zezav
