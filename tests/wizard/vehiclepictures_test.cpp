#include <QImageReader>

#include "modeloonibus.h"
#include "wizardfixture.h"

namespace {

class VehiclePictures : public WizardTest {};

// Every model with a picker has its picture in data/, at the size the
// picker's hotspot places were drawn for.
TEST_F(VehiclePictures, EveryModelsPictureShipsAt790x452)
{
    for (int codigo = 1; codigo <= 7; ++codigo) {
        const std::string arquivo = store::ArquivoImagem(static_cast<ModeloOnibus>(codigo));
        QImageReader leitor(QString::fromStdString(std::string(LETREIRO_DATA_DIR) + "/" + arquivo));
        EXPECT_EQ(leitor.format(), "jpeg") << arquivo;
        EXPECT_EQ(leitor.size(), QSize(790, 452)) << arquivo;
    }
}

} // namespace
