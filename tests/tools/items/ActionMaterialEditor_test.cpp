// The material editor: colours handed to QML and back, the rows and the
// entries of the selection on an empty document and on real files read by
// the import road, edits of the active material reaching a written GLB, and
// the structural edits (create, merge, remove unused, assign).

#include <CmdAppFixture.h>
#include <RWGltf_TestTools.hxx>

#include <ActionMaterialEditor.h>
#include <ExportTool.h>

#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <set>

TEST(ActionMaterialEditor, ColoursToQmlAndBack)
{
  EXPECT_EQ(ActionMaterialEditor::SwatchText(Quantity_Color(0.5, 0.5, 0.5, Quantity_TOC_RGB)), QString("#BCBCBC"));
  EXPECT_EQ(ActionMaterialEditor::SwatchText(Quantity_Color(Quantity_NOC_WHITE)), QString("#FFFFFF"));
  EXPECT_EQ(ActionMaterialEditor::SwatchText(Quantity_Color(Quantity_NOC_BLACK)), QString("#000000"));
  // every byte of an sRGB channel comes back the same through the document's linear colour
  for (int aByte = 0; aByte <= 255; ++aByte)
  {
    const QColor aColor(aByte, 255 - aByte, aByte / 2);
    const QColor aBack = ActionMaterialEditor::ToQColor(ActionMaterialEditor::FromQColor(aColor));
    ASSERT_EQ(aBack.red(), aColor.red()) << aByte;
    ASSERT_EQ(aBack.green(), aColor.green()) << aByte;
    ASSERT_EQ(aBack.blue(), aColor.blue()) << aByte;
    ASSERT_EQ(aBack.alpha(), 255);
  }

  const ActionMaterialEditor anEditor;
  const QStringList& aPresets = anEditor.Presets();
  ASSERT_GT(aPresets.size(), 3);
  EXPECT_EQ(aPresets.first(), QString("<no preset>"));
  EXPECT_EQ(aPresets.count(" --- "), 1);
  EXPECT_EQ(aPresets.size(), 26) << "no preset, 24 named materials, the separator";
  EXPECT_TRUE(aPresets.contains("Plastic")) << "the kernel's Plastified is shown as Plastic";
}

namespace
{
  //! The Khronos validator finds no error in the file (nothing checked where
  //! node or the validator is missing).
  void expectValidGlb(const QString& thePath)
  {
    const RWGltf_TestTools::Validation aCheck = RWGltf_TestTools::Validate(thePath.toStdString());
    if (aCheck.IsAvailable)
    {
      EXPECT_EQ(aCheck.ExitCode, 0) << aCheck.Output;
    }
  }

  //! The JSON chunk of a GLB; an empty object when unreadable.
  QJsonObject glbJson(const QString& thePath)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly))
      return QJsonObject();
    const QByteArray aBytes = aFile.readAll();
    const quint32 aJsonLength = aBytes.size() >= 16 ? qFromLittleEndian<quint32>(aBytes.constData() + 12) : 0u;
    return QJsonDocument::fromJson(aBytes.mid(20, int(aJsonLength))).object();
  }

  class ActionMaterialEditorTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      myEditor.reset(new ActionMaterialEditor());
      myEditor->setZelvora(&Zel());
      myEditor->setStatus(ActionInfo::Activated);
    }

    void TearDown() override
    {
      myEditor.reset();
      CmdAppFixture::TearDown();
    }

    //! The rows that are materials, by the name after "pbrN: " or "phongN: ".
    std::vector<QString> materialRowNames()
    {
      std::vector<QString> aNames;
      for (const QString& aRow : myEditor->Materials())
        if (aRow.startsWith("pbr") || aRow.startsWith("phong"))
          aNames.push_back(aRow.mid(aRow.indexOf(": ") + 2));
      return aNames;
    }

    int firstMaterialRow()
    {
      for (int aRow = 0; aRow < myEditor->Materials().size(); ++aRow)
        if (myEditor->Materials().at(aRow).startsWith("pbr"))
          return aRow;
      return -1;
    }

    bool exportTo(const QString& thePath)
    {
      ExportTool aTask(Document(), Context(), thePath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                       new ProgressIndicator(-1));
      return aTask.Perform() == TaskStatus_Completed;
    }

    std::unique_ptr<ActionMaterialEditor> myEditor;
  };
} // namespace

TEST_F(ActionMaterialEditorTest, EmptyDocumentHasOnlyTheNoMaterialRow)
{
  SelectRows(QModelIndexList());
  myEditor->initData();
  EXPECT_EQ(myEditor->Materials(), QStringList{"<no material>"});
  EXPECT_EQ(myEditor->getNbMaterials(), 0);
  EXPECT_TRUE(myEditor->property("isEmptySelection").toBool());
  EXPECT_EQ(myEditor->property("activeMaterial").toInt(), 0);
  EXPECT_FALSE(myEditor->getHasActiveMaterial());
  EXPECT_FALSE(myEditor->getHasMaterial());
  EXPECT_EQ(myEditor->getWorkflow(), 0);
  EXPECT_EQ(myEditor->getColor(), QColor(Qt::white));
  EXPECT_FLOAT_EQ(myEditor->getTransparency(), 0.0f);
  EXPECT_EQ(myEditor->getAlphaMode(), 0);
  EXPECT_FLOAT_EQ(myEditor->getAlphaCutOff(), 0.5f);
  EXPECT_EQ(myEditor->getDoubleSided(), 1);
  EXPECT_TRUE(myEditor->getActiveMaterialOcaf().isEmpty());

  // nothing to remove or merge: told, not logged
  Toasts.clear();
  myEditor->removeUnused();
  myEditor->mergeDuplicates();
  EXPECT_EQ(Toasts, (std::vector<QString>{"Document has no unused materials to remove", "Document has no materials to merge"}));

  // an active row outside the rows assigns nothing
  myEditor->setActiveMaterial(5);
  EXPECT_EQ(myEditor->property("activeMaterial").toInt(), 5);
  EXPECT_EQ(myEditor->getActiveMaterialLogName(), QString("<unnamed>"));
  QSignalSpy aSpy(myEditor.get(), &ActionMaterialEditor::activeMaterialChanged);
  myEditor->setActiveMaterial(5);
  EXPECT_EQ(aSpy.count(), 0);
  myEditor->setActiveMaterial(5, true);
  EXPECT_EQ(aSpy.count(), 1);
}

// The engine's materials: the rows carry the names of the file's JSON; an
// edit of one material's base colour, metallic and roughness reaches the
// GLB written afterwards; merging leaves one material per distinct definition.
TEST_F(ActionMaterialEditorTest, EngineMaterialsEditedWrittenAndMerged)
{
  const QString aSample = CmdApp::Sample("gltf/2CylinderEngine.glb");
  ASSERT_TRUE(Import(aSample));
  myEditor->initData();
  std::multiset<QString> aFileNames;
  for (const QJsonValue& aMat : glbJson(aSample)["materials"].toArray())
  {
    const QString aName = aMat.toObject()["name"].toString();
    aFileNames.insert(aName.isEmpty() ? QString("<unnamed>") : aName);
  }
  const std::vector<QString> aRowNames = materialRowNames();
  EXPECT_EQ(std::multiset<QString>(aRowNames.begin(), aRowNames.end()), aFileNames);

  // the first row of a material whose name the written file can be searched by
  const int aRow = firstMaterialRow();
  ASSERT_GT(aRow, 0);
  myEditor->setActiveMaterial(aRow);
  ASSERT_TRUE(myEditor->getHasPbr());
  const QString aName = myEditor->property("activeMaterialName").toString();
  Toasts.clear();
  myEditor->setPbrBaseColor(QColor("#FF8000"));
  myEditor->setPbrMetallic(0.25f);
  myEditor->setPbrRoughness(0.5f);
  myEditor->setPbrRoughness(0.5f); // unchanged: no second message
  ASSERT_EQ(Toasts.size(), 3u);
  EXPECT_TRUE(Toasts[1].startsWith("Metallic 0.25 has been set to material '")) << Toasts[1].toStdString();
  EXPECT_EQ(myEditor->getPbrBaseColor(), QColor("#FF8000"));

  QTemporaryDir aDir;
  const QString aGlb = aDir.filePath("engine.glb");
  ASSERT_TRUE(exportTo(aGlb));
  bool isFound = false;
  for (const QJsonValue& aValue : glbJson(aGlb)["materials"].toArray())
  {
    const QJsonObject aMat = aValue.toObject();
    const QJsonObject aPbr = aMat["pbrMetallicRoughness"].toObject();
    if (aMat["name"].toString() != aName || aPbr["metallicFactor"].toDouble(-1.0) != 0.25)
      continue;
    isFound = true;
    const QJsonArray aBase = aPbr["baseColorFactor"].toArray();
    ASSERT_EQ(aBase.size(), 4);
    EXPECT_NEAR(aBase[0].toDouble(), 1.0, 1e-5);
    EXPECT_NEAR(aBase[1].toDouble(), 0.21586, 1e-5);
    EXPECT_NEAR(aBase[2].toDouble(), 0.0, 1e-5);
    EXPECT_NEAR(aPbr["roughnessFactor"].toDouble(), 0.5, 1e-6);
  }
  EXPECT_TRUE(isFound) << "no written material " << aName.toStdString() << " with the edits";
  expectValidGlb(aGlb);

  // put back, then merge: one material per distinct definition
  ASSERT_TRUE(Import(aSample));
  myEditor->initData();
  myEditor->mergeDuplicates();
  EXPECT_EQ(materialRowNames().size(), 7u);
  EXPECT_TRUE(Toasts.back().startsWith("Merged materials: ")) << Toasts.back().toStdString();
}

// Mode changes reset the cut-off; transparency on an opaque material blends
// it; a new material takes the first free name; with the active row outside
// the rows nothing is assigned to the selection.
TEST_F(ActionMaterialEditorTest, EditsOfOneMaterialAndNewOnes)
{
  ASSERT_TRUE(ImportSample("gltf/2CylinderEngine.glb"));
  // the first part with a material of its own
  for (const QModelIndex& aLeaf : LeafRows())
  {
    SelectRows(QModelIndexList{aLeaf});
    myEditor->initData();
    if (myEditor->getNbUsedMaterials() != 0)
      break;
  }
  ASSERT_FALSE(myEditor->property("isEmptySelection").toBool());
  ASSERT_GE(myEditor->getNbUsedMaterials(), 1);
  const int aRow = firstMaterialRow();
  ASSERT_GT(aRow, 0);
  myEditor->setActiveMaterial(aRow);
  const quorvane::handle<XCAFDoc_VisMaterial> aMat = myEditor->ActiveVisMaterial();
  ASSERT_FALSE(aMat.IsNull());

  myEditor->setAlphaMode(2);
  myEditor->setAlphaCutOff(0.8f);
  EXPECT_FLOAT_EQ(myEditor->getAlphaCutOff(), 0.8f);
  myEditor->setAlphaMode(3);
  myEditor->setAlphaMode(2);
  EXPECT_FLOAT_EQ(myEditor->getAlphaCutOff(), 0.5f);

  myEditor->setAlphaMode(1); // opaque
  Toasts.clear();
  myEditor->setTransparency(0.3f);
  EXPECT_EQ(myEditor->getAlphaMode(), 0);
  EXPECT_NEAR(aMat->PbrMaterial().BaseColor.Alpha(), 0.7f, 1e-6);
  ASSERT_FALSE(Toasts.empty());
  EXPECT_TRUE(Toasts.back().startsWith("Transparency 0.3 has been set to material")) << Toasts.back().toStdString();
  myEditor->setTransparency(0.0f);
  EXPECT_EQ(myEditor->getAlphaMode(), 0) << "stays blended";

  // a PBR-only material: setColor changes only the base colour's RGB
  myEditor->setColor(QColor("#336699"));
  EXPECT_EQ(myEditor->getPbrBaseColor(), QColor("#336699"));
  EXPECT_FALSE(aMat->HasCommonMaterial());

  // the edits reach no preset row: the separator and "<no preset>" do nothing
  const XCAFDoc_VisMaterialPBR aBefore = aMat->PbrMaterial();
  myEditor->setActivePreset(0);
  myEditor->setActivePreset(int(myEditor->Presets().indexOf(" --- ")));
  EXPECT_EQ(aMat->PbrMaterial().Metallic, aBefore.Metallic);

  // a common part added by the workflow switch; the PBR part stays
  myEditor->setWorkflow(3);
  EXPECT_EQ(myEditor->getWorkflow(), 3);
  EXPECT_EQ(aMat->PbrMaterial().BaseColor.GetRGB(), aBefore.BaseColor.GetRGB());
  myEditor->setColor(QColor("#808080"));
  const Quantity_Color aDiffuse = aMat->CommonMaterial().DiffuseColor;
  EXPECT_NEAR(aMat->CommonMaterial().AmbientColor.Red(), aDiffuse.Red() * 0.25, 1e-6);

  // new materials: the first free name, whatever the case of the others
  const int aNbRows = myEditor->Materials().size();
  myEditor->createMaterial(true);
  EXPECT_EQ(myEditor->Materials().size(), aNbRows + 1);
  EXPECT_EQ(myEditor->property("activeMaterialName").toString(), QString("Material_1"));
  EXPECT_EQ(myEditor->getWorkflow(), 3) << "a copy of the active material";
  XCAFDoc_DocumentTool::VisMaterialTool(Document()->Document()->Main())->AddMaterial(new XCAFDoc_VisMaterial(), "material_2");
  myEditor->initData();
  myEditor->createMaterial(true);
  EXPECT_EQ(myEditor->property("activeMaterialName").toString(), QString("Material_3"));

  // nothing uses the new ones: they go, and nothing else
  Toasts.clear();
  myEditor->removeUnused();
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_TRUE(Toasts[0].endsWith("'Material_1', 'material_2', 'Material_3' have been removed from the document"))
    << Toasts[0].toStdString();

  // an active row outside the rows paints nothing
  myEditor->initData();
  const QStringList aUsed = myEditor->property("usedMaterials").toStringList();
  ASSERT_FALSE(aUsed.isEmpty());
  myEditor->setActiveMaterial(10000);
  Toasts.clear();
  myEditor->setMaterialToObjects(true);
  EXPECT_TRUE(Toasts.empty());
  myEditor->initData();
  EXPECT_EQ(myEditor->property("usedMaterials").toStringList(), aUsed);
}

// The duck's base colour picture lives inside the GLB: its path names the
// file, the place of bufferView 3 in the binary chunk and the format; a new
// picture chosen for it reaches the written GLB byte for byte.
TEST_F(ActionMaterialEditorTest, TexturePathsOfAPictureInsideAFileAndANewOne)
{
  const QString aSample = CmdApp::Sample("gltf/Duck.glb");
  ASSERT_TRUE(Import(aSample));
  myEditor->initData();
  const int aRow = firstMaterialRow();
  ASSERT_GT(aRow, 0);
  myEditor->setActiveMaterial(aRow);

  QFile aFile(aSample);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  const QByteArray aBytes = aFile.readAll();
  const quint32 aJsonLength = qFromLittleEndian<quint32>(aBytes.constData() + 12);
  const QJsonObject aView = glbJson(aSample)["bufferViews"].toArray()[3].toObject();
  const long long anOffset = 20 + (long long)aJsonLength + 8 + (long long)aView["byteOffset"].toDouble();
  EXPECT_TRUE(myEditor->getPbrBaseColorTexturePath().endsWith(QString("Duck.glb;%1,16302;png").arg(anOffset)))
    << myEditor->getPbrBaseColorTexturePath().toStdString();
  EXPECT_EQ(myEditor->findPresetForActiveMaterial(), 0) << "a textured material matches no preset";

  const QString aPicture = CmdApp::Sample("3ds/textured/test.png");
  Toasts.clear();
  myEditor->setPbrBaseColorTexturePath(aPicture);
  myEditor->setPbrBaseColorTexturePath(aPicture);
  ASSERT_EQ(Toasts.size(), 1u) << "the same path twice: one message";
  EXPECT_TRUE(Toasts[0].startsWith(QString("Base color texture '%1'").arg(aPicture))) << Toasts[0].toStdString();
  EXPECT_EQ(myEditor->getPbrBaseColorTexturePath(), aPicture) << "a whole file: no format";

  QTemporaryDir aDir;
  const QString aGlb = aDir.filePath("duck.glb");
  ASSERT_TRUE(exportTo(aGlb));
  QFile aWritten(aGlb);
  ASSERT_TRUE(aWritten.open(QIODevice::ReadOnly));
  const QByteArray aWrittenBytes = aWritten.readAll();
  const QJsonObject aJson = glbJson(aGlb);
  const QJsonArray anImages = aJson["images"].toArray();
  ASSERT_EQ(anImages.size(), 1);
  const QJsonObject aWrittenView = aJson["bufferViews"].toArray()[anImages[0].toObject()["bufferView"].toInt()].toObject();
  const quint32 aWrittenJson = qFromLittleEndian<quint32>(aWrittenBytes.constData() + 12);
  QFile aPng(aPicture);
  ASSERT_TRUE(aPng.open(QIODevice::ReadOnly));
  EXPECT_EQ(aWrittenBytes.mid(int(20 + aWrittenJson + 8 + (qint64)aWrittenView["byteOffset"].toDouble()),
                              aWrittenView["byteLength"].toInt()),
            aPng.readAll());
  expectValidGlb(aGlb);

  // cleared: no texture, and the view shows the part untextured
  myEditor->setPbrBaseColorTexturePath(QString());
  EXPECT_TRUE(myEditor->getPbrBaseColorTexturePath().isEmpty());
  EXPECT_TRUE(Toasts.back().startsWith("Base color texture '<none>'")) << Toasts.back().toStdString();
}
