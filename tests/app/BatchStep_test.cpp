#include "AppTestTools.h"

#include <STEPCAFControl_Reader.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AppTestTools::runZelvora;

// Every STEP sample converts through the batch road; a file without
// geometry fails with the transfer's message and writes nothing. Faces the
// mesher cannot triangulate are left out of the output with a warning and
// a failure status, which is the only failure a converted file may have.
TEST(BatchStep, StepSamplesConvertToGltf)
{
  const struct
  {
    const char* Sample;
    bool IsConverted;
  } THE_ROWS[] = {
    { "step/base_interface_AP203.STEP", true },    { "step/base_interface_AP214.STEP", true },
    { "step/dm1-id-214.stp", true },               { "step/io1-cm-214.stp", true },
    { "step/nist_ctc_01_asme1_ap203.stp", true },  { "step/nist_ctc_01_asme1_ap242-e1.stp", true },
    { "step/nist_ctc_02_asme1_ap242-e2.stp", true }, { "step/nist_ctc_03_asme1_ap242-e2.stp", true },
    { "step/nist_ctc_05_asme1_rd.stp", true },     { "step/nist_ftc_07_asme1_rd.stp", true },
    { "step/nist_ftc_10_asme1_ap242-e2.stp", true }, { "step/nist_ftc_11_asme1_rb.stp", true },
    { "step/s1-c5-214/s1-c5-214.stp", true },      { "step/sg1-c5-214.stp", true },
    { "step/ATS1-out.stp", false },
  };
  QTemporaryDir aDir;
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Sample);
    const QString anOut = aDir.path() + "/out.glb";
    QFile::remove(anOut);
    const AppTestTools::RunResult aRun =
      runZelvora({ "--batch", "--in", QString(ZELVORA_SAMPLES) + "/" + aRow.Sample, "--out", anOut });
    if (aRow.IsConverted)
    {
      EXPECT_TRUE(aRun.Out.contains("Model saved in glb format")) << aRun.Out.toStdString();
      EXPECT_GT(QFileInfo(anOut).size(), 1000);
      if (aRun.ExitCode != 0)
        EXPECT_TRUE(aRun.Out.contains("could not be meshed and will be missing from the mesh outputs"))
          << aRun.Out.toStdString();
    }
    else
    {
      EXPECT_NE(0, aRun.ExitCode);
      EXPECT_TRUE(aRun.Out.contains("Error occurred transferring STEP file!")) << aRun.Out.toStdString();
      EXPECT_FALSE(QFile::exists(anOut));
    }
  }
}

// The batch road writes STEP: the file read back holds the input's parts,
// their names and their faces.
TEST(BatchStep, DocumentsConvertToStep)
{
  const struct
  {
    const char* Sample;
    const char* Root;
    int NbComponents;
    int NbFaces; //!< over every instance
  } THE_ROWS[] = {
    { "step/dm1-id-214.stp", "dm1", 7, -1 },
    { "step/io1-cm-214.stp", "io1", 0, 29 },
    { "step/base_interface_AP203.STEP", "base_interface_AP203", 0, 30 },
  };
  QTemporaryDir aDir;
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Sample);
    const QString anOut = aDir.path() + "/out.step";
    QFile::remove(anOut);
    const AppTestTools::RunResult aRun =
      runZelvora({ "--batch", "-i", QString(ZELVORA_SAMPLES) + "/" + aRow.Sample, "-o", anOut });
    EXPECT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString();
    EXPECT_TRUE(aRun.Out.contains("Model saved in STEP format")) << aRun.Out.toStdString();

    STEPCAFControl_Reader aReader;
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(anOut.toUtf8().constData()));
    ASSERT_TRUE(aReader.Transfer(aDocument));
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aRoots.First().FindAttribute(TDataStd_Name::GetID(), aName));
    EXPECT_EQ(aRow.Root, std::string(TCollection_AsciiString(aName->Get()).ToCString()));
    EXPECT_EQ(aRow.NbComponents, XCAFDoc_ShapeTool::NbComponents(aRoots.First()));
    if (aRow.NbFaces >= 0)
    {
      int aNbFaces = 0;
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoots.First()), TopAbs_FACE); anExp.More(); anExp.Next())
        ++aNbFaces;
      EXPECT_EQ(aRow.NbFaces, aNbFaces);
    }
  }
}
