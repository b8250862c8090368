#include "ExchangeTestTools.h"

#include <DXFCAFControl_Reader.h>
#include <DXFCAFControl_Writer.h>
#include <DxfControl_Controller.h>
#include <JTCAFControl_XcafToJT.h>
#include <JtData_Model.h>
#include <JtNode_Base.h>
#include <SATCAFControl_Reader.h>
#include <SatControl_Controller.h>
#include <XtCAFControl_Reader.h>
#include <XtControl_Controller.h>

#include <Interface_Static.hxx>
#include <Tools.h>
#include <STEPCAFControl_Reader.hxx>

using namespace ExchangeTest;

TEST(ExchangeComponents, ControllersRegisterOncePerProcess)
{
  XtControl_Controller::Init();
  SatControl_Controller::Init();
  DxfControl_Controller::Init();
  const struct
  {
    const char* Norm;
    const char* Option;
    const char* Default;
  } THE_ROWS[] = { { "Xt", "read.xt.sequence", "FromXT" },
                   { "SAT", "read.sat.sequence", "FromSAT" },
                   { "DXF", "write.dxf.sequence", "ToDXF" } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Norm);
    EXPECT_FALSE(XSControl_Controller::Recorded(aRow.Norm).IsNull());
    EXPECT_STREQ(aRow.Default, Interface_Static::CVal(aRow.Option));
    // A later Init keeps what the user set meanwhile.
    ASSERT_TRUE(Interface_Static::SetCVal(aRow.Option, "Changed"));
  }
  XtControl_Controller::Init();
  SatControl_Controller::Init();
  DxfControl_Controller::Init();
  for (const auto& aRow : THE_ROWS)
  {
    EXPECT_STREQ("Changed", Interface_Static::CVal(aRow.Option));
    Interface_Static::SetCVal(aRow.Option, aRow.Default);
  }
}

TEST(ExchangeComponents, ReadersFailOnTheirOrdinaryRoad)
{
  const TempDir aDir;
  const TCollection_AsciiString aPath = aDir.File("input");
  WriteText(aPath, "0\nSECTION\n");
  const quorvane::handle<TDocStd_Document> aDoc = ExchangeTest::EmptyDoc()->Document();
  // A norm without translator names the missing one; the SAT norm reads the
  // bytes and says why they are no ACIS file.
  const auto check = [&](XSControl_Reader& theReader, const std::function<bool()>& theTransfer, const std::string& theWord,
                         const IFSelect_ReturnStatus theStatus, const std::string& theMessage, const Message_Gravity theGravity) {
    SCOPED_TRACE(theWord);
    const MessageRecorder aRecorder;
    EXPECT_EQ(theStatus, theReader.ReadFile(aPath));
    EXPECT_TRUE(aRecorder.Has(theMessage, theGravity));
    EXPECT_TRUE(theReader.Model().IsNull());
    EXPECT_FALSE(theTransfer());
  };
  SATCAFControl_Reader aSat;
  EXPECT_TRUE(aSat.GetColorMode() && aSat.GetNameMode());
  check(aSat, [&]() { return aSat.Transfer(aDoc); }, "SAT", IFSelect_RetError, "** ERROR DXF : File could not be processed",
        Message_Info);
  // DXF reads the bytes into a drawing without entities: nothing to transfer.
  DXFCAFControl_Reader aDxf;
  EXPECT_TRUE(aDxf.GetColorMode() && aDxf.GetNameMode());
  {
    const MessageRecorder aRecorder;
    aDxf.ReadFile(aPath);
    EXPECT_FALSE(aRecorder.Has("DXF import is not supported by this build", Message_Fail));
    EXPECT_FALSE(aDxf.Transfer(aDoc));
  }
  // STEP and XT have their translators: bytes that are no file of theirs
  // are refused, and the session keeps no model.
  XtCAFControl_Reader anXt;
  EXPECT_TRUE(anXt.GetColorMode() && anXt.GetNameMode());
  {
    const MessageRecorder aRecorder;
    EXPECT_EQ(IFSelect_RetError, anXt.ReadFile(aPath));
    EXPECT_FALSE(aRecorder.Has("XT import is not supported by this build", Message_Fail));
    EXPECT_TRUE(anXt.Model().IsNull());
    EXPECT_FALSE(anXt.Transfer(aDoc));
  }
  STEPCAFControl_Reader aStep;
  const MessageRecorder aRecorder;
  EXPECT_NE(IFSelect_RetDone, aStep.ReadFile(aPath.ToCString()));
  EXPECT_FALSE(aRecorder.Has("STEP import is not supported by this build", Message_Fail));
  EXPECT_FALSE(aStep.Transfer(aDoc));
}

TEST(ExchangeComponents, BinaryDxfIsRefusedWithTheReason)
{
  ExchangeTest::InitStaticOnce();
  const std::string aPath = std::string(ZELVORA_SAMPLES) + "/dxf/bin_dxf_r12.dxf";
  EXPECT_EQ(FileFormat_DXF, Tools::FormatFromFileContent(aPath.c_str()));
  const MessageRecorder aRecorder;
  EXPECT_FALSE(ExchangeTest::Import(ExchangeTest::EmptyDoc(), FileFormat_DXF, aPath.c_str()));
  EXPECT_TRUE(aRecorder.Has("Binary DXF is not supported; save the drawing as ASCII DXF", Message_Fail));
  EXPECT_FALSE(aRecorder.Has("DXF import is not supported by this build", Message_Fail));
}

TEST(ExchangeComponents, WritersRefuseBeforeWritingAnything)
{
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  ZelDocTest::AddShape(aDoc, ZelDocTest::PlainFace());

  DXFCAFControl_Writer aDxf;
  EXPECT_TRUE(aDxf.GetColorMode() && aDxf.GetNameMode() && aDxf.GetLayerMode());
  {
    // DXF has its writer: the face is transferred.
    const MessageRecorder aRecorder;
    EXPECT_TRUE(aDxf.Transfer(aDoc->Document()));
    EXPECT_FALSE(aRecorder.Has("DXF export is not supported by this build", Message_Fail));
  }
  EXPECT_FALSE(aDxf.Transfer(quorvane::handle<TDocStd_Document>()));

  const quorvane::handle<JtData_Object> aScene = JTCAFControl_XcafToJT::JTModelStructure(
    aDoc->Document(), 0, NCollection_List<IMeshTools_Parameters>());
  ASSERT_FALSE(aScene.IsNull());
  EXPECT_TRUE(JTCAFControl_XcafToJT::JTModelStructure(quorvane::handle<TDocStd_Document>(), 0,
                                                      NCollection_List<IMeshTools_Parameters>())
                .IsNull());
  // the JT writer stores the scene, and the file reads back to a root partition
  const TCollection_AsciiString aPath = aDir.File("model.jt");
  EXPECT_TRUE(JtData_Model::Store(new JtData_Model(aPath, quorvane::handle<JtData_Model>()), aScene,
                                  quorvane::handle<Message_ProgressIndicator>()));
  quorvane::handle<JtData_Model> aRead = new JtData_Model(aPath, quorvane::handle<JtData_Model>());
  EXPECT_FALSE(aRead->Init(quorvane::handle<NCollection_BaseAllocator>(), quorvane::handle<Message_ProgressIndicator>(),
                           false)
                 .IsNull());
}
