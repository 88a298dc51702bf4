#include "shell/Dialogos.h"

namespace zezav {

void SelecaoDrive::carregar(std::vector<std::string> drives) {
    mDrives.clear();
    // A program on a network path has no drive of its own to offer.
    for (auto& d : drives)
        if (!d.empty()) mDrives.push_back(std::move(d));
    mDrive.clear();
    if (!mDrives.empty()) selecionar(0);
}

void SelecaoDrive::selecionar(int indice) {
    if (indice < 0 || indice >= static_cast<int>(mDrives.size())) return;
    mDrive = mDrives[static_cast<std::size_t>(indice)];
    // The drive's root with its final separator, as the owning command expects it.
    if (!mDrive.empty() && mDrive.back() != '/') mDrive += '/';
}

void SelecaoDrive::ok() {
    if (mAcao && !mDrive.empty()) mAcao->executaOperacao(mDrive);
}

}  // namespace zezav
