#include "MeshFormatTestTools.h"
#include "ZelDocTestTools.h"

#include <fbx/FbxCafReader.h>
#include <pointcloud/PointCloudReader.h>
#include <volume/VolumeObjectReader.h>

#include <Interface_Static.hxx>
#include <functional>
#include <Standard_ProgramError.hxx>

using namespace MeshFormatTest;

namespace
{
  //! Runs the reader's own reading step.
  template <class TheReader>
  class Runner : public TheReader
  {
  public:
    bool Run(const char* thePath, const bool theOnlyHeader) { return this->perform(thePath, nullptr, theOnlyHeader); }
  };
}

// The formats recognised but not read here: one failure message naming the file, nothing in the document.
TEST(PlaceholderReadersTest, RefuseEveryFile)
{
  struct Case
  {
    const char* Name;
    std::function<quorvane::handle<ZelImport>()> Make;
    std::function<bool(ZelImport&, bool)> Run;
    const char* NoDocument;
  };
  const Case aCases[] = {
    { "point cloud", [] { return quorvane::handle<ZelImport>(new Runner<PointCloudReader>()); },
      [](ZelImport& theReader, bool theOnlyHeader)
      { return static_cast<Runner<PointCloudReader>&>(theReader).Run("/data/scan.e57", theOnlyHeader); },
      "PointCloudReader cannot be performed without Document" },
    { "volume", [] { return quorvane::handle<ZelImport>(new Runner<VolumeObjectReader>()); },
      [](ZelImport& theReader, bool theOnlyHeader)
      { return static_cast<Runner<VolumeObjectReader>&>(theReader).Run("/data/scan.e57", theOnlyHeader); },
      "VolumeObjectReader cannot be performed without Document" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<ZelImport> aReader = aCase.Make();
    try
    {
      aCase.Run(*aReader, false);
      ADD_FAILURE() << "no exception without a document";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(aCase.NoDocument, theError.GetMessageString());
    }

    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    aReader->SetDocument(aDoc);
    MessageRecorder aMessages;
    EXPECT_FALSE(aCase.Run(*aReader, true));
    EXPECT_EQ(0, aMessages.Count(Message_Fail));
    EXPECT_FALSE(aCase.Run(*aReader, false));
    EXPECT_TRUE(aMessages.Has("File /data/scan.e57 has unsupported format", Message_Fail)) << aMessages.All();
    EXPECT_FALSE(aDoc->HasShapes());
  }
}

TEST(PlaceholderReadersTest, FbxReaderKeepsItsUnitOption)
{
  FbxCafReader::StaticInit();
  EXPECT_STREQ("CM", Interface_Static::CVal("read.fbx.unit"));
  quorvane::handle<ReaderProbe<FbxCafReader>> aReader = new ReaderProbe<FbxCafReader>();
  EXPECT_DOUBLE_EQ(0.01, aReader->CoordinateSystemConverter().InputLengthUnit());
  MessageRecorder aMessages;
  EXPECT_FALSE(aReader->Read("/data/model.fbx", true));
  EXPECT_EQ(0, aMessages.Count(Message_Fail));
  EXPECT_FALSE(aReader->Read("/data/model.fbx"));
  EXPECT_TRUE(aMessages.Has("FBX SDK reader is unavailable", Message_Fail)) << aMessages.All();
}
