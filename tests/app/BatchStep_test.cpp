#include "AppTestTools.h"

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
