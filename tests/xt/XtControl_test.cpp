#include "XtTestTools.h"

#include <XtControl_Controller.h>
#include <XtControl_Reader.h>
#include <XtSelect_WorkLibrary.h>

#include <XtData_Model.h>
#include <XtFile_XtProtocol.h>

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
  //! Keeps what a messenger is sent, as one text.
  class TextPrinter : public Message_Printer
  {
  public:
    mutable std::string Text;

    void Send(const TCollection_ExtendedString& theString, const Message_Gravity,
              const Standard_Boolean theToPutEol) const override
    {
      Text += TCollection_AsciiString(theString).ToCString();
      if (theToPutEol)
        Text += "\n";
    }
  };
}

// The norm is recorded once, under both of its names, from any number of
// threads; a value a user set survives later controllers.
TEST(XtControl, NormIsRecordedOnceUnderBothNames)
{
  std::vector<std::thread> aThreads;
  for (int i = 0; i < 4; ++i)
    aThreads.emplace_back([] { XtControl_Controller::Init(); });
  for (std::thread& aThread : aThreads)
    aThread.join();
  const quorvane::handle<XSControl_Controller> aNorm = XSControl_Controller::Recorded("Xt");
  ASSERT_FALSE(aNorm.IsNull());
  EXPECT_STREQ("Xt", aNorm->Name(true));
  EXPECT_STREQ("Xt", aNorm->Name(false));
  EXPECT_STREQ("XT", Interface_Static::CVal("read.xt.resource.name"));
  ASSERT_TRUE(Interface_Static::SetCVal("read.xt.sequence", "Changed"));
  const quorvane::handle<XtControl_Controller> anOther = new XtControl_Controller();
  EXPECT_STREQ("Changed", Interface_Static::CVal("read.xt.sequence"));
  Interface_Static::SetCVal("read.xt.sequence", "FromXT");
  EXPECT_EQ(aNorm->Protocol(), anOther->Protocol());
  EXPECT_TRUE(quorvane::handle<XtData_Model>::DownCast(anOther->NewModel())->NbEntities() == 0);
}

// Reading a stream: void without a norm, error for bytes that are no XT
// file (the session keeps its model), done for the sample.
TEST(XtControl, ReadStreamStatuses)
{
  XtControl_Reader aReader;
  std::ifstream aNut(XtTest::SamplePath("nut.x_t"));
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadStream(aNut));
  const quorvane::handle<Interface_InterfaceModel> aModel = aReader.Model();
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(1, aReader.NbRootsForTransfer());
  std::istringstream aNoise("0\nSECTION\n");
  EXPECT_EQ(IFSelect_RetError, aReader.ReadStream(aNoise));
  EXPECT_EQ(aModel, aReader.Model());
  EXPECT_TRUE(aReader.TransferRoot(1));
  EXPECT_EQ(1, aReader.NbShapes());

  XtControl_Reader aNormless;
  aNormless.SetWS(new XSControl_WorkSession());
  std::ifstream aNutAgain(XtTest::SamplePath("nut.x_t"));
  EXPECT_EQ(IFSelect_RetVoid, aNormless.ReadStream(aNutAgain));
  EXPECT_TRUE(aNormless.Model().IsNull());
}

// The work library reads files, refuses to write, and dumps an entity the
// same way at every level.
TEST(XtControl, WorkLibraryReadsRefusesWritingAndDumps)
{
  const quorvane::handle<XtSelect_WorkLibrary> aLibrary = new XtSelect_WorkLibrary();
  const quorvane::handle<Interface_Protocol> aProtocol = new XtFile_XtProtocol();
  quorvane::handle<Interface_InterfaceModel> aModel;
  EXPECT_EQ(-1, aLibrary->ReadFile("/nonexistent/nut.x_t", aModel, aProtocol));
  EXPECT_TRUE(aModel.IsNull());
  ASSERT_EQ(0, aLibrary->ReadFile(XtTest::SamplePath("nut.x_t").c_str(), aModel, aProtocol));
  ASSERT_FALSE(aModel.IsNull());
  IFSelect_ContextWrite aContext(aModel, aProtocol, "out.x_t");
  EXPECT_FALSE(aLibrary->WriteFile(aContext));
  std::vector<std::string> aDumps;
  for (const int aLevel : { 0, 1, 5 })
  {
    const quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger();
    const quorvane::handle<TextPrinter> aPrinter = new TextPrinter();
    aMessenger->AddPrinter(aPrinter);
    aLibrary->DumpEntity(aModel, aProtocol, aModel->Value(1), aMessenger, aLevel);
    aDumps.push_back(aPrinter->Text);
  }
  EXPECT_NE(std::string::npos, aDumps[0].find(" Parasolid Entity Dumping : "));
  EXPECT_NE(std::string::npos, aDumps[0].find(" #"));
  EXPECT_EQ(aDumps[0], aDumps[1]);
  EXPECT_EQ(aDumps[0], aDumps[2]);
}
