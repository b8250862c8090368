#include "ModelsTestTools.h"

#include <FileFormatModel.h>
#include <PersistentSettings.h>
#include <Tools.h>

#include <QDirIterator>
#include <QSettings>

using namespace ModelsTest;

namespace
{
  //! A model whose tree was built by a pass of the event loop, checked by Qt's tester.
  struct BuiltModel
  {
    FileFormatModel Model;
    std::unique_ptr<QAbstractItemModelTester> Tester;
    BuiltModel() : Tester(attachTester(&Model)) { QCoreApplication::processEvents(); }

    QStringList typeLabels()
    {
      QStringList aLabels;
      for (int aRow = 0; aRow < Model.rowCount(); ++aRow)
      {
        aLabels.append(Model.get(aRow, "formatName").toString());
      }
      return aLabels;
    }
    QStringList formatsOfRow(const QString& theLabel)
    {
      QStringList aNames;
      const QModelIndex aType = Model.index(typeLabels().indexOf(theLabel), 0);
      for (int aRow = 0; aRow < Model.rowCount(aType); ++aRow)
      {
        aNames.append(Model.data(Model.index(aRow, 0, aType), Qt::UserRole + 1).toString());
      }
      return aNames;
    }
  };

  const int THE_ROLE_STATE = Qt::UserRole + 3;

  QString joined(const QStringList& theNames) { return theNames.join(", "); }

  //! JT's export follows the format table (its writer may be missing from a build).
  bool isJtWritable() { return Tools::HasFlags(FileFormat_JT, FileFormatFlags_Export); }
}

TEST(FileFormatModelTest, TreeIsBuiltOnTheFirstPassOfTheEventLoop)
{
  ensureApp();
  FileFormatModel aModel;
  auto aTester = attachTester(&aModel);
  QSignalSpy aCountSpy(&aModel, &FileFormatModel::countChanged);
  QSignalSpy aFiltersSpy(&aModel, &FileFormatModel::nameFiltersChanged);
  EXPECT_EQ(aModel.rowCount(), 0);
  EXPECT_EQ(aModel.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(aModel.count(), 4);
  EXPECT_EQ(aCountSpy.count(), 1);
  EXPECT_EQ(aFiltersSpy.count(), 1);
}

TEST(FileFormatModelTest, RegisteredFormatsAndSummaries)
{
  ensureApp();
  BuiltModel aBuilt;
  FileFormatModel& aModel = aBuilt.Model;
  const QStringList aMeshRead = { "PLY", "STL", "OBJ",   "OFF", "glTF",    "glb", "FBX",   "JT",  "MSH", "WRL",
                                  "BLEND", "3DS", "3MF", "AC3D", "AMF", "ASE", "COLLADA", "X3D", "RHINO", "IFC" };
  const QStringList aCadRead = { "BREP", "STEP", "IGES", "XBF", "XmlXCAF", "DXF", "XT", "ACIS", "BinACIS" };
  QStringList aReadWrite = { "BREP", "STEP", "IGES", "XBF", "XmlXCAF", "PLY", "STL", "OBJ", "OFF", "glTF", "glb" };
  QStringList aReadOnly = { "DXF", "XT", "ACIS", "BinACIS", "FBX" };
  (isJtWritable() ? aReadWrite : aReadOnly).append("JT");
  aReadWrite << "MSH" << "WRL";
  aReadOnly << "BLEND" << "3DS" << "3MF" << "AC3D" << "AMF" << "ASE" << "COLLADA" << "X3D" << "RHINO" << "IFC" << "PTS";
  EXPECT_EQ(aModel.formatsReadCad(), joined(aCadRead));
  EXPECT_EQ(aModel.formatsReadMesh(), joined(aMeshRead));
  EXPECT_EQ(aModel.formatsReadWrite(), joined(aReadWrite));
  EXPECT_EQ(aModel.formatsReadOnly(), joined(aReadOnly));
  EXPECT_EQ(aModel.formatsWriteOnly(), "");
  const QStringList aRead = aModel.formatsRead().split(", ");
  EXPECT_EQ(aRead.size(), 30);
  EXPECT_EQ(aRead.first(), "BREP");
  EXPECT_EQ(aRead.last(), "PTS");

  for (const char* aName : { "BinBREP", "JPEG", "FOLDER", "UNKNOWN", "" })
  {
    EXPECT_EQ(aModel.formatType(aName), FileFormatModel::Unknown) << aName;
  }
  EXPECT_EQ(aModel.formatType("step"), FileFormatModel::CAD);
  EXPECT_EQ(aModel.formatType("BREP"), FileFormatModel::CADMESH);
  EXPECT_EQ(aModel.formatType("PTS"), FileFormatModel::PNTCLOUD);
  EXPECT_EQ(aModel.formatType("LOG"), FileFormatModel::OTHER);
  EXPECT_EQ(aModel.formatInfo("glTF")->title, "GL Transmission Format");
  EXPECT_EQ(aModel.extensions(QString("RHINO")), QStringList({ "3dm" }));
  EXPECT_EQ(aModel.extensions(QString("bogus")), QStringList());
  EXPECT_EQ(aModel.extensions(QStringList({ "STEP", "bogus", "IGES" })), QStringList({ "stp", "step", "igs", "iges" }));

  // Import: no OTHER row, no VOLUME row.
  EXPECT_EQ(aBuilt.typeLabels(), QStringList({ "CAD", "Mesh", "CADMesh", "PointCloud" }));
  EXPECT_EQ(aBuilt.formatsOfRow("CAD"), QStringList({ "STEP", "IGES", "XmlXCAF", "DXF", "XT", "ACIS", "BinACIS" }));
  EXPECT_EQ(aBuilt.formatsOfRow("Mesh"), aMeshRead);
  EXPECT_EQ(aBuilt.formatsOfRow("CADMesh"), QStringList({ "BREP", "XBF" }));
  EXPECT_EQ(aModel.isFormatTypeEnabled(FileFormatModel::VOLUME), 0);
  EXPECT_EQ(aModel.supportedFormats(FileFormatModel::Import).size(), 30);
  EXPECT_EQ(aModel.supportedFormats(FileFormatModel::Import).first(), "STEP");
  EXPECT_EQ(aModel.supportedFormats(FileFormatModel::Import).last(), "PTS");
  EXPECT_FALSE(aModel.nameFilters().contains("*.png"));
  EXPECT_TRUE(aModel.nameFilters().contains("*.STP"));
}

TEST(FileFormatModelTest, OfferedTypesFollowOperationAndCurrentFormat)
{
  ensureApp();
  const struct
  {
    const char* Name;
    FileFormatModel::FormatOperation Operation;
    const char* Format;
    QStringList Rows;
  } aCases[] = {
    { "import", FileFormatModel::Import, "", { "CAD", "Mesh", "CADMesh", "PointCloud" } },
    { "export, nothing open", FileFormatModel::Export, "", { "CAD", "Mesh", "CADMesh", "PointCloud", "Other" } },
    { "export, unknown format", FileFormatModel::Export, "UNKNOWN", { "CAD", "Mesh", "CADMesh", "PointCloud", "Other" } },
    { "export of a mesh", FileFormatModel::Export, "STL", { "Mesh", "CADMesh", "PointCloud", "Other" } },
    { "export of a point cloud", FileFormatModel::Export, "PTS", { "PointCloud", "Other" } },
    { "export of a CAD model", FileFormatModel::Export, "step", { "CAD", "Mesh", "CADMesh", "PointCloud", "Other" } },
  };
  for (const auto& aCase : aCases)
  {
    BuiltModel aBuilt;
    QSignalSpy aFiltersSpy(&aBuilt.Model, &FileFormatModel::nameFiltersChanged);
    QSignalSpy aCountSpy(&aBuilt.Model, &FileFormatModel::countChanged);
    aBuilt.Model.setCurrentOperation(aCase.Operation);
    aBuilt.Model.setCurrentFormat(aCase.Format);
    QCoreApplication::processEvents();
    EXPECT_EQ(aBuilt.typeLabels(), aCase.Rows) << aCase.Name;
    QList<int> aTypes;
    for (int aRow = 0; aRow < aBuilt.Model.rowCount(); ++aRow)
    {
      aTypes.append(aBuilt.Model.get(aRow, "formatType").toInt());
    }
    // Offered types without formats (VOLUME) have no row.
    QList<int> anOffered = aBuilt.Model.supportedOperationTypes();
    anOffered.removeAll(FileFormatModel::VOLUME);
    EXPECT_EQ(anOffered, aTypes) << aCase.Name;
    // Both changes in one pass: one rebuild.
    EXPECT_LE(aFiltersSpy.count(), 1) << aCase.Name;
    EXPECT_LE(aCountSpy.count(), 1) << aCase.Name;
  }

  BuiltModel aBuilt;
  aBuilt.Model.setCurrentOperation(FileFormatModel::Export);
  QCoreApplication::processEvents();
  QStringList anExport = { "STEP", "IGES", "XmlXCAF", "PLY", "STL", "OBJ", "OFF", "glTF", "glb" };
  if (isJtWritable())
  {
    anExport.append("JT");
  }
  anExport << "MSH" << "WRL" << "BREP" << "XBF" << "PNG" << "LOG";
  EXPECT_EQ(aBuilt.Model.supportedFormats(FileFormatModel::Export), anExport);
  // Read-only CAD formats are listed under CAD while exporting.
  EXPECT_TRUE(aBuilt.formatsOfRow("CAD").contains("DXF"));
  EXPECT_EQ(aBuilt.formatsOfRow("Other"), QStringList({ "PNG", "LOG" }));
  EXPECT_TRUE(aBuilt.Model.nameFilters().contains("*.png"));
  aBuilt.Model.setCurrentFormat("STL");
  EXPECT_FALSE(aBuilt.Model.supportedFormats(FileFormatModel::Export).contains("STEP"));
  EXPECT_EQ(aBuilt.Model.supportedOperationTypes(FileFormatModel::PNTCLOUD, FileFormatModel::Export),
            QList<int>({ FileFormatModel::PNTCLOUD, FileFormatModel::VOLUME, FileFormatModel::OTHER }));
}

TEST(FileFormatModelTest, ExtensionsAndNameFilters)
{
  ensureApp();
  BuiltModel aBuilt;
  FileFormatModel& aModel = aBuilt.Model;
  const struct
  {
    const char* Extension;
    const char* Format;
  } aByExt[] = {
    { "X_B", "XT" },     { "asab", "BinACIS" }, { "xml", "XmlXCAF" }, { "glb", "glTF" }, { "GLB", "glTF" },
    { "jpg", "" },       { "stp", "STEP" },     { "STEP", "STEP" },   { "x3dv", "X3D" }, { "", "" },
    { "ifcxml", "IFC" }, { "log", "LOG" },      { ".stp", "" },
  };
  for (const auto& aCase : aByExt)
  {
    EXPECT_EQ(aModel.formatByExtension(aCase.Extension), aCase.Format) << aCase.Extension;
  }
  EXPECT_EQ(aModel.formatNameFilters("STEP"), QStringList({ "*.stp", "*.STP", "*.Stp", "*.step", "*.STEP", "*.Step" }));
  EXPECT_EQ(aModel.formatNameFilters("AC3D"), QStringList({ "*.ac", "*.AC", "*.Ac" }));
  EXPECT_EQ(aModel.formatNameFilters("3ds"), QStringList({ "*.3ds", "*.3DS", "*.3ds" }));
  EXPECT_TRUE(aModel.formatNameFilters("glTF").contains("*.gltf"));
  EXPECT_TRUE(aModel.formatNameFilters("glTF").contains("*.GLB"));
  EXPECT_TRUE(aModel.formatNameFilters("bogus").isEmpty());
  EXPECT_EQ(FileFormatModel::extensionVariants({ "Ab", "aB", "c" }),
            QStringList({ "ab", "AB", "Ab", "c", "C", "C" }));
}

TEST(FileFormatModelTest, EveryModelFileOfTheSamplesHasItsFolderFormat)
{
  ensureApp();
  BuiltModel aBuilt;
  const QMap<QString, QString> aFolderFormats = {
    { "3dm", "RHINO" }, { "3ds", "3DS" },      { "3mf", "3MF" },     { "ac3d", "AC3D" }, { "acis", "ACIS" },
    { "amf", "AMF" },   { "ase", "ASE" },      { "blend", "BLEND" }, { "collada", "COLLADA" },
    { "dxf", "DXF" },   { "fbx", "FBX" },      { "gltf", "glTF" },   { "ifc", "IFC" },   { "iges", "IGES" },
    { "jt", "JT" },     { "msh", "MSH" },      { "obj", "OBJ" },     { "off", "OFF" },   { "parasolid", "XT" },
    { "ply", "PLY" },   { "pts", "PTS" },      { "step", "STEP" },   { "stl", "STL" },   { "vrml", "WRL" },
    { "x3d", "X3D" },
  };
  const QStringList aNoFormat = { "jpg", "tga", "bin", "mtl", "txt", "md" };
  const QDir aRoot(samplePath(""));
  int aNbModels = 0;
  for (QDirIterator anIter(aRoot.path(), QDir::Files, QDirIterator::Subdirectories); anIter.hasNext();)
  {
    const QString aRelative = aRoot.relativeFilePath(anIter.next());
    const QString aSuffix = anIter.fileInfo().suffix().toLower();
    const QString aFolder = aRelative.section('/', 0, 0);
    QString anExpected;
    if (aSuffix == "png")
    {
      anExpected = "PNG";
    }
    else if (!aNoFormat.contains(aSuffix))
    {
      ASSERT_TRUE(aFolderFormats.contains(aFolder)) << aRelative.toStdString();
      anExpected = aFolderFormats.value(aFolder);
      ++aNbModels;
    }
    EXPECT_EQ(aBuilt.Model.formatByExtension(anIter.fileInfo().suffix()), anExpected) << aRelative.toStdString();
  }
  EXPECT_GT(aNbModels, 100);
}

TEST(FileFormatModelTest, EnabledStates)
{
  ensureApp();
  BuiltModel aBuilt;
  FileFormatModel& aModel = aBuilt.Model;
  QSignalSpy aDataSpy(&aModel, &FileFormatModel::dataChanged);
  QSignalSpy aFiltersSpy(&aModel, &FileFormatModel::nameFiltersChanged);
  const QModelIndex aCad = aModel.modelIndex(FileFormatModel::CAD);
  const QModelIndex aStep = aModel.modelIndex(aModel.formatInfo("STEP")->id);
  ASSERT_TRUE(aCad.isValid());
  ASSERT_TRUE(aStep.isValid());
  EXPECT_EQ(aModel.data(aCad, THE_ROLE_STATE).toInt(), 2);

  aModel.setFormatEnabled("step", false);
  aModel.setFormatEnabled("STEP", false);
  ASSERT_EQ(aDataSpy.count(), 2);
  EXPECT_EQ(aDataSpy.at(0).at(0).toModelIndex(), aStep);
  EXPECT_EQ(aDataSpy.at(1).at(0).toModelIndex(), aCad);
  EXPECT_EQ(aModel.data(aCad, THE_ROLE_STATE).toInt(), 1);
  EXPECT_EQ(aModel.data(aStep, THE_ROLE_STATE).toInt(), 0);
  EXPECT_TRUE(aModel.formatNameFilters("STEP").isEmpty());
  EXPECT_FALSE(aModel.nameFilters().contains("*.stp"));
  EXPECT_TRUE(aModel.extensions().contains("stp"));
  EXPECT_EQ(aModel.save().first(), "+BREP");
  EXPECT_TRUE(aModel.save().contains("-STEP"));
  EXPECT_TRUE(aModel.save().contains("+IGES"));

  // Formats of a type the tree does not show announce no row.
  aDataSpy.clear();
  aModel.setFormatEnabled("PNG", false);
  EXPECT_EQ(aDataSpy.count(), 0);
  EXPECT_FALSE(aModel.isFormatEnabled("PNG"));

  // A burst of changes: one nameFiltersChanged.
  aFiltersSpy.clear();
  aDataSpy.clear();
  EXPECT_TRUE(aModel.setData(aCad, false, Qt::DisplayRole));
  EXPECT_EQ(aModel.data(aCad, THE_ROLE_STATE).toInt(), 0);
  EXPECT_EQ(aDataSpy.count(), 6 + 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(aFiltersSpy.count(), 1);
  EXPECT_TRUE(aModel.typeNameFilters(FileFormatModel::CAD).isEmpty());

  EXPECT_TRUE(aModel.setData(aStep, true, THE_ROLE_STATE));
  EXPECT_EQ(aModel.data(aCad, THE_ROLE_STATE).toInt(), 1);
  EXPECT_FALSE(aModel.setData(aStep, false, 300));
  EXPECT_FALSE(aModel.setData(QModelIndex(), false, THE_ROLE_STATE));
  EXPECT_TRUE(aModel.isFormatEnabled("STEP"));
  EXPECT_FALSE(aModel.isFormatEnabled("bogus"));
}

TEST(FileFormatModelTest, LoadIgnoresWhatItCannotUse)
{
  ensureApp();
  const struct
  {
    const char* Name;
    QStringList Stored;
    QStringList Disabled;
  } aCases[] = {
    { "names as the panel stores them", { "-step", "iges", "", "+bogus" }, { "STEP" } },
    { "later names override", { "-STL", "+stl", "-OBJ" }, { "OBJ" } },
    { "bare signs and blanks", { "+", "-", "", " ", "--STEP" }, {} },
    { "unregistered only", { "-BinBREP", "-JPEG", "-FOLDER", "-UNKNOWN" }, {} },
  };
  for (const auto& aCase : aCases)
  {
    FileFormatModel aModel;
    auto aTester = attachTester(&aModel);
    QSignalSpy aFiltersSpy(&aModel, &FileFormatModel::nameFiltersChanged);
    aModel.load(aCase.Stored);
    EXPECT_EQ(aFiltersSpy.count(), 0) << aCase.Name;
    QStringList aDisabled;
    for (const QString& anItem : aModel.save())
    {
      if (anItem.startsWith('-'))
      {
        aDisabled.append(anItem.mid(1));
      }
    }
    EXPECT_EQ(aDisabled, aCase.Disabled) << aCase.Name;
  }

  // A settings file whose "filters" array claims two billion elements.
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, aDir.path());
  touch(aDir.filePath("Quorvane/zelmodels_filters.ini"),
        "[filters]\nsize=2000000000\n1\\filters=-STEP\n2\\filters=\n");
  PersistentSettings aSettings("Quorvane", "zelmodels_filters");
  ASSERT_EQ(aSettings.fileName(), aDir.filePath("Quorvane/zelmodels_filters.ini"));
  FileFormatModel aModel;
  auto aTester = attachTester(&aModel);
  EXPECT_EQ(aSettings.getArray(PersistentSettings::Storage_Local, "filters"), QStringList({"-STEP", ""}));
  aModel.load(aSettings.getArray(PersistentSettings::Storage_Local, "filters"));
  EXPECT_FALSE(aModel.isFormatEnabled("STEP"));
  EXPECT_TRUE(aModel.isFormatEnabled("IGES"));
}

TEST(FileFormatModelTest, RegistrationAndLookups)
{
  ensureApp();
  BuiltModel aBuilt;
  FileFormatModel& aModel = aBuilt.Model;
  FileFormatModel::FormatInfo aDuplicate;
  aDuplicate.name = "step";
  aDuplicate.type = FileFormatModel::CAD;
  aDuplicate.operations = FileFormatModel::Import;
  const qint64 anId = FileFormatModel::generateFormatId();
  EXPECT_FALSE(aModel.registerFormat(aDuplicate));
  FileFormatModel::FormatInfo anEmpty;
  EXPECT_FALSE(aModel.registerFormat(anEmpty));
  EXPECT_EQ(FileFormatModel::generateFormatId(), anId + 1);

  FileFormatModel::FormatInfo aNew;
  aNew.name = "Toy";
  aNew.type = FileFormatModel::VOLUME;
  aNew.operations = FileFormatModel::Import;
  ASSERT_TRUE(aModel.registerFormat(aNew));
  EXPECT_EQ(aNew.id, anId + 2);
  EXPECT_EQ(aModel.extensions(QString("toy")), QStringList({ "toy" }));
  EXPECT_EQ(aModel.formatByExtension("TOY"), "Toy");
  QCoreApplication::processEvents();
  EXPECT_EQ(aBuilt.typeLabels(), QStringList({ "CAD", "Mesh", "CADMesh", "PointCloud", "VolumeData" }));
  EXPECT_TRUE(aModel.unRegisterFormat("TOY"));
  EXPECT_FALSE(aModel.unRegisterFormat("TOY"));
  QCoreApplication::processEvents();
  EXPECT_EQ(aModel.rowCount(), 4);

  EXPECT_EQ(aModel.get(0, "formatName").toString(), "CAD");
  EXPECT_EQ(aModel.get(0, "formatTitle").toString(), "CAD models formats");
  EXPECT_FALSE(aModel.get(0, "bogus").isValid());
  EXPECT_FALSE(aModel.get(-1, "formatName").isValid());
  EXPECT_EQ(aModel.roleFromString("formatExtList"), Qt::UserRole + 6);
  EXPECT_EQ(aModel.roleFromString("FormatName"), -1);
  EXPECT_EQ(aModel.roleToString(Qt::UserRole + 1), "formatName");

  const QModelIndex aCad = aModel.index(0, 0);
  const int aNbCad = aModel.rowCount(aCad);
  const struct
  {
    const char* Name;
    int Row;
    int Column;
    QModelIndex Parent;
  } anInvalid[] = {
    { "negative row", -1, 0, aCad },
    { "row past the end", aNbCad, 0, aCad },
    { "second column", 0, 1, aCad },
    { "negative column", 0, -1, QModelIndex() },
    { "top row past the end", aModel.rowCount(), 0, QModelIndex() },
    { "below a format row", 0, 0, aModel.index(0, 0, aCad) },
  };
  for (const auto& aCase : anInvalid)
  {
    EXPECT_FALSE(aModel.index(aCase.Row, aCase.Column, aCase.Parent).isValid()) << aCase.Name;
  }
  const QModelIndex aStep = aModel.index(0, 0, aCad);
  EXPECT_EQ(aModel.parent(aStep), aCad);
  EXPECT_FALSE(aModel.parent(aCad).isValid());
  EXPECT_EQ(aModel.data(aStep, Qt::DisplayRole).toString(), "STEP");
  const QVariantMap aMap = aModel.data(aStep, Qt::UserRole + 7).toMap();
  EXPECT_EQ(aMap.keys(), QStringList({ "formatExtList", "formatFilter", "formatName", "formatState", "formatTitle",
                                       "formatType" }));
  EXPECT_EQ(aMap.value("formatExtList").toStringList(), QStringList({ "stp", "step" }));
  EXPECT_FALSE(aModel.data(aStep, 300).isValid());
}
