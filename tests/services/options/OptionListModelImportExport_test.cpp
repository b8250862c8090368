#include <OptionListModelImportExport.h>

#include "OptionPageTestTools.h"

namespace
{
  class OptionListModelImportExportTest : public OptionTest::SettingsFixture
  {
  };

  // 22 group headers and 48 option rows; unit rows hold the 11 units, index = unit - 1
  const OptionTest::Row THE_ROWS[] = {
    {"groupGeneralXde", 'g', 0, 0, 0, 0, 'F', ""},
    {"xstep.gui.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"xstep.quorvane.unit", 'c', 1, 11, 0, 0, 'F', ""},
    {"groupStepImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.step.product.mode", 'c', 1, 2, 0, 0, 'F', ""},
    {"read.step.product.context", 'c', 0, 3, 0, 0, 'F', ""},
    {"read.step.shape.repr", 'c', 0, 7, 0, 0, 'F', ""},
    {"read.step.assembly.level", 'c', 0, 4, 0, 0, 'F', ""},
    {"read.step.shape.relationship", 's', 1, 0, 0, 0, 'F', ""},
    {"read.step.shape.aspect", 's', 1, 0, 0, 0, 'F', ""},
    {"read.stepcaf.codepage", 'c', 4, 6, 0, 0, 'F', ""},
    {"groupStepExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.step.schema", 'c', 0, 5, 0, 0, 'F', ""},
    {"write.surfacecurve.mode", 's', 0, 0, 0, 0, 'F', ""},
    {"write.step.unit", 'c', 1, 11, 0, 0, 'F', ""},
    {"groupIgesImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.iges.bspline.continuity", 'c', 1, 3, 0, 0, 'F', ""},
    {"read.surfacecurve.mode", 'c', 0, 5, 0, 0, 'F', ""},
    {"read.iges.onlyvisible", 's', 0, 0, 0, 0, 'F', ""},
    {"groupIgesExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.iges.brep.mode", 'c', 1, 2, 0, 0, 'F', ""},
    {"write.iges.unit", 'c', 1, 11, 0, 0, 'F', ""},
    {"groupGltfExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.gltf.trsfformat", 'c', 0, 3, 0, 0, 'F', ""},
    {"write.gltf.forceuv", 's', 0, 0, 0, 0, 'F', ""},
    {"groupJtImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.jt.lod0", 'c', 0, 5, 0, 0, 'F', ""},
    {"read.jt.prim2brep", 's', 0, 0, 0, 0, 'F', ""},
    {"read.jt.primdedupl", 's', 1, 0, 0, 0, 'F', ""},
    {"read.jt.smoothangle2", 'c', 0, 5, 0, 0, 'F', ""},
    {"groupJtExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.jt.version0", 'c', 0, 1, 0, 0, 'F', ""},
    {"write.jt.nbgenlods0", 'r', 1, 0, 1, 5, 'F', ""},
    {"groupPlyImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.ply.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupPlyExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.ply.mode", 'c', 0, 2, 0, 0, 'F', ""},
    {"write.ply.discardnormals", 's', 0, 0, 0, 0, 'F', ""},
    {"write.ply.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupStlImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.stl.smoothangle2", 'c', 2, 5, 0, 0, 'F', ""},
    {"read.stl.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupStlExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.stl.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupOffImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.off.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupOffExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.off.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupObjImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.obj.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"read.obj.cs1", 'c', 2, 3, 0, 0, 'F', ""},
    {"groupObjExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.obj.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"write.obj.cs1", 'c', 2, 3, 0, 0, 'F', ""},
    {"groupGmshImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.gmsh.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"read.gmsh.splitsubmeshes", 's', 0, 0, 0, 0, 'F', ""},
    {"groupGmshExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.gmsh.unit", 'c', 2, 11, 0, 0, 'F', ""},
    {"groupDxfImport", 'g', 0, 0, 0, 0, 'F', ""},
    {"read.dxf.anonymous.blocks", 's', 1, 0, 0, 0, 'F', ""},
    {"read.dxf.textentities", 's', 0, 0, 0, 0, 'F', ""},
    {"read.dxf.hatchentities", 's', 0, 0, 0, 0, 'F', ""},
    {"groupDxfExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.dxf.version", 'c', 3, 5, 0, 0, 'F', ""},
    {"write.dxf.acis.mode", 's', 0, 0, 0, 0, 'F', ""},
    {"groupBinXCAFExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.xbf.triangles", 's', 1, 0, 0, 0, 'F', ""},
    {"groupXmlXCAFExport", 'g', 0, 0, 0, 0, 'F', ""},
    {"write.xmlxcaf.compat670", 's', 0, 0, 0, 0, 'F', ""},
  };
}

TEST_F(OptionListModelImportExportTest, RowsOverAnEmptySettingsFile)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelImportExport> aPage = watched(new OptionListModelImportExport(mySettings.get()));
  OptionTest::checkRows(*aPage, *this, THE_ROWS);
  const QModelIndex aUnits = aPage->findOptionIndex("xstep.gui.unit");
  EXPECT_EQ(aPage->data(aUnits, OptionListModel::ValuesListRole).toStringList(),
            (QStringList{"INCH", "MM", "??", "FT", "MI", "M", "KM", "MIL", "UM", "CM", "UIN"}));
  EXPECT_EQ(aPage->data(aPage->findOptionIndex("write.dxf.acis.mode"), OptionListModel::NameRole).toString(),
            "Write solids as embedded ACIS bodies");
  EXPECT_EQ(aPage->data(aPage->findOptionIndex("read.stl.smoothangle2"), OptionListModel::ValuesListRole)
              .toStringList()
              .value(2),
            QString::fromUtf8("45\xC2\xB0"));
}

TEST_F(OptionListModelImportExportTest, StoredValuesOutsideTheChoicesComeUpAtTheDefault)
{
  openSettings("[General]\nwrite.jt.nbgenlods0=0\nxstep.quorvane.unit=11\nwrite.ply.mode=1\nread.stl.smoothangle2=x\n");
  std::unique_ptr<OptionListModelImportExport> aPage = watched(new OptionListModelImportExport(mySettings.get()));
  EXPECT_EQ(aPage->getOptionValue("write.jt.nbgenlods0"), QVariant(1));
  EXPECT_EQ(aPage->getOptionValue("xstep.quorvane.unit"), QVariant(1));
  EXPECT_EQ(aPage->getOptionValue("write.ply.mode"), QVariant(1));
  EXPECT_EQ(aPage->getOptionValue("read.stl.smoothangle2"), QVariant(2));
  EXPECT_EQ(fileValue("xstep.quorvane.unit").toInt(), 1);
}

TEST_F(OptionListModelImportExportTest, UnitTextsAreTranslatedWithTheUnitsElseInThePageContext)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelImportExport> aPage = watched(new OptionListModelImportExport(mySettings.get()));
  OptionTest::ContextTranslator aTranslator;
  QCoreApplication::installTranslator(&aTranslator);
  const QModelIndex aUnits = aPage->findOptionIndex("write.step.unit");
  const QModelIndex aMode = aPage->findOptionIndex("write.ply.mode");
  const QString aName = aPage->data(aUnits, OptionListModel::NameRole).toString();
  const QStringList aUnitTexts = aPage->data(aUnits, OptionListModel::ValuesListRole).toStringList();
  const QStringList aModeTexts = aPage->data(aMode, OptionListModel::ValuesListRole).toStringList();
  QCoreApplication::removeTranslator(&aTranslator);
  EXPECT_EQ(aName, "OptionListModelImportExport|Unit");
  EXPECT_EQ(aUnitTexts.value(1), "UnitsTools|MM");
  EXPECT_EQ(aUnitTexts.value(2), "UnitsTools|??");
  EXPECT_EQ(aModeTexts.value(1), "OptionListModelImportExport|Text");
  EXPECT_EQ(aPage->data(aUnits, OptionListModel::NameRole).toString(), "Unit") << "English again";
}
