#pragma once
// A news-feed request that never answers, for the tests that run the program: the daily check
// stays waiting and nothing reaches the network. It records the addresses asked for, when told
// where.

#include <string>
#include <vector>

#include "shell/VerificacaoRSS.h"

namespace zezav::teste {

struct HttpMudo : IHttp {
    std::vector<std::string>* pedidos = nullptr;
    void iniciar(const std::string& e) override {
        if (pedidos) pedidos->push_back(e);
    }
    int estadoPronto() const override { return 1; }
    int status() const override { return 0; }
    std::string resposta() const override { return {}; }
    void abortar() override {}
};

}  // namespace zezav::teste
