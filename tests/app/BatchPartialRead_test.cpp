// A STEP or IGES file read only in part converts to nothing: a cut file, an
// assembly whose part file is missing or whose part files refer to each
// other end the run with status 1, no output, and a message naming the file
// or what was lost, without --verbose. The same files whole still convert,
// and so does a file that lost only an entity without geometry.
#include "AppTestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using AppTestTools::runZelvora;

namespace
{
  //! theSample's bytes, the first theFraction of them.
  QByteArray sampleBytes(const QString& theSample, const double theFraction = 1.0)
  {
    QFile aFile(QString(ZELVORA_SAMPLES) + "/" + theSample);
    if (!aFile.open(QIODevice::ReadOnly))
      return QByteArray();
    const QByteArray aBytes = aFile.readAll();
    return aBytes.left(int(aBytes.size() * theFraction));
  }

  bool writeBytes(const QString& thePath, const QByteArray& theBytes)
  {
    QFile aFile(thePath);
    return !theBytes.isEmpty() && aFile.open(QIODevice::WriteOnly) && aFile.write(theBytes) == theBytes.size();
  }

  //! A copy of theSample (its first theFraction) in theDir named theName.
  std::function<QString(const QString&)> cutCopy(const char* theSample, const char* theName, const double theFraction)
  {
    return [=](const QString& theDir) {
      const QString aPath = theDir + "/" + theName;
      return writeBytes(aPath, sampleBytes(theSample, theFraction)) ? aPath : QString();
    };
  }

  const char* const THE_ASSEMBLY = "step/s1-c5-214";

  //! The sample assembly (one file per part) copied to theDir; theChange
  //! then alters the copy. The path of the assembly file.
  std::function<QString(const QString&)> assembly(const std::function<bool(const QString&)>& theChange)
  {
    return [=](const QString& theDir) {
      const QDir aSource(QString(ZELVORA_SAMPLES) + "/" + THE_ASSEMBLY);
      for (const QString& aName : aSource.entryList({ "*.stp" }, QDir::Files))
        if (!QFile::copy(aSource.filePath(aName), theDir + "/" + aName))
          return QString();
      return theChange(theDir) ? theDir + "/s1-c5-214.stp" : QString();
    };
  }

  struct PartialRow
  {
    const char* Name;
    std::function<QString(const QString&)> Input; //!< makes the input in the folder given
    bool IsConverted;
    const char* Named; //!< a text the run's output names the loss by
  };

  const PartialRow THE_ROWS[] = {
    { "iges_whole", cutCopy("iges/sample_ansys.igs", "whole.igs", 1.0), true, nullptr },
    { "iges_cut_in_the_directory", cutCopy("iges/sample_ansys.igs", "cut.igs", 0.25), false, "cut.igs" },
    { "iges_cut_in_the_parameters", cutCopy("iges/sample_ansys.igs", "cut.igs", 0.7), false, "cut.igs" },
    // The last points go (D5, D7), and the attribute table after them.
    { "iges_cut_in_the_last_points", cutCopy("iges/sample_ansys.igs", "cut.igs", 0.88), false, "D5, D7" },
    // Only the attribute table definition (322) after the geometry goes.
    { "iges_cut_in_an_attribute_table", cutCopy("iges/sample_ansys.igs", "cut.igs", 0.95), true, nullptr },
    { "step_whole", cutCopy("step/nist_ctc_05_asme1_rd.stp", "whole.stp", 1.0), true, nullptr },
    { "step_cut_in_the_header", cutCopy("step/nist_ctc_05_asme1_rd.stp", "cut.stp", 0.001), false, "cut.stp" },
    { "step_cut_in_the_data", cutCopy("step/nist_ctc_05_asme1_rd.stp", "cut.stp", 0.5), false, "cut.stp" },
    { "step_cut_near_the_end", cutCopy("step/nist_ctc_05_asme1_rd.stp", "cut.stp", 0.999), false, "cut.stp" },
    { "assembly_whole", assembly([](const QString&) { return true; }), true, nullptr },
    { "assembly_without_a_part_file",
      assembly([](const QString& theDir) { return QFile::remove(theDir + "/HEAD_BACK.stp"); }), false,
      "External file not found: HEAD_BACK.stp" },
    // HEAD_BACK.stp becomes the assembly, which places HEAD.stp again.
    { "assembly_with_a_reference_loop",
      assembly([](const QString& theDir) {
        return QFile::remove(theDir + "/HEAD_BACK.stp")
            && QFile::copy(theDir + "/s1-c5-214.stp", theDir + "/HEAD_BACK.stp");
      }),
      false, "files referring to each other" },
  };

  class BatchPartialRead : public ::testing::TestWithParam<PartialRow>
  {
  };
}

TEST_P(BatchPartialRead, WritesNothingFromAPartialRead)
{
  const PartialRow& aRow = GetParam();
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString anInput = aRow.Input(aDir.path());
  ASSERT_FALSE(anInput.isEmpty());
  const QString anOut = aDir.path() + "/out.brep";
  const AppTestTools::RunResult aRun = runZelvora({ "--batch", "-i", anInput, "-o", anOut });
  const std::string aLog = aRun.Out.toStdString() + aRun.Err.toStdString();
  if (aRow.IsConverted)
  {
    EXPECT_EQ(0, aRun.ExitCode) << aLog;
    EXPECT_TRUE(QFileInfo(anOut).size() > 0) << aLog;
    return;
  }
  EXPECT_EQ(1, aRun.ExitCode) << aLog;
  EXPECT_FALSE(QFile::exists(anOut)) << aLog;
  EXPECT_TRUE(aRun.Out.contains("nothing is written")) << aLog;
  EXPECT_TRUE(aRun.Out.contains(aRow.Named)) << aLog;
}

INSTANTIATE_TEST_SUITE_P(Files, BatchPartialRead, ::testing::ValuesIn(THE_ROWS),
                         [](const ::testing::TestParamInfo<PartialRow>& theInfo) { return std::string(theInfo.param.Name); });
