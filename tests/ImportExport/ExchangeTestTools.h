#ifndef ExchangeTestTools_HeaderFile
#define ExchangeTestTools_HeaderFile

#include "ZelDocTestTools.h"

#include <ZelImportExport.h>

#if __has_include(<VelkContext.h>)
  #include <VelkContext.h>
#else
  #include <AIS_InteractiveContext.hxx>
// The same stand-in as the exporter base's until the viewer's context is built.
class VelkContext : public AIS_InteractiveContext
{
};
#endif

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

//! Fixtures shared by the exchange import and export tests.
namespace ExchangeTest
{
  //! The options exist once per process, as in the application.
  inline void InitStaticOnce()
  {
    static std::once_flag THE_ONCE;
    std::call_once(THE_ONCE, []() { ZelImportExport::InitStatic(); });
  }

  //! Records what the default messenger receives while it lives.
  class MessageRecorder
  {
  public:
    struct Message
    {
      std::string Text;
      Message_Gravity Gravity;
    };

    MessageRecorder() : myPrinter(new Printer())
    {
      ::Message::DefaultMessenger()->AddPrinter(myPrinter);
    }
    ~MessageRecorder() { ::Message::DefaultMessenger()->RemovePrinter(myPrinter); }

    const std::vector<Message>& Messages() const { return myPrinter->Messages; }

    //! True when some message of theGravity starts with theStart.
    bool Has(const std::string& theStart, const Message_Gravity theGravity) const
    {
      return std::any_of(Messages().begin(), Messages().end(), [&](const Message& theMsg) {
        return theMsg.Gravity == theGravity && theMsg.Text.compare(0, theStart.size(), theStart) == 0;
      });
    }
    //! True when some message of any gravity contains thePart.
    bool Contains(const std::string& thePart) const
    {
      return std::any_of(Messages().begin(), Messages().end(),
                         [&](const Message& theMsg) { return theMsg.Text.find(thePart) != std::string::npos; });
    }
    int NbOf(const Message_Gravity theGravity) const
    {
      return int(std::count_if(Messages().begin(), Messages().end(),
                               [&](const Message& theMsg) { return theMsg.Gravity == theGravity; }));
    }

  private:
    class Printer : public Message_Printer
    {
    public:
      Printer() { SetTraceLevel(Message_Trace); }
      using Message_Printer::Send;
      void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                const Standard_Boolean = Standard_True) const override
      {
        Messages.push_back({ TCollection_AsciiString(theString).ToCString(), theGravity });
      }
      mutable std::vector<Message> Messages;
    };
    quorvane::handle<Printer> myPrinter;
  };

  //! A folder of its own for one test, removed afterwards.
  class TempDir
  {
  public:
    TempDir()
    : myPath(std::filesystem::temp_directory_path()
             / ("zel_exchange_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
      std::filesystem::remove_all(myPath);
      std::filesystem::create_directories(myPath);
    }
    ~TempDir() { std::filesystem::remove_all(myPath); }

    const std::filesystem::path& Path() const { return myPath; }
    TCollection_AsciiString File(const std::string& theName) const
    {
      return TCollection_AsciiString((myPath / theName).string().c_str());
    }

  private:
    std::filesystem::path myPath;
  };

  inline void WriteText(const TCollection_AsciiString& thePath, const std::string& theText)
  {
    std::ofstream aStream(thePath.ToCString(), std::ios::binary);
    aStream << theText;
  }

  inline std::string ReadBytes(const TCollection_AsciiString& thePath)
  {
    std::ifstream aStream(thePath.ToCString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>());
  }

  inline quorvane::handle<XCAFDoc_ShapeTool> ShapeTool(const quorvane::handle<ZelDocument>& theDoc)
  {
    return XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main());
  }

  inline TDF_LabelSequence FreeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aRoots;
    ShapeTool(theDoc)->GetFreeShapes(aRoots);
    return aRoots;
  }

  inline std::string Name(const TDF_Label& theLabel)
  {
    return ZelDocument::ReadNameAttribute(theLabel).ToCString();
  }

  inline void SetName(const TDF_Label& theLabel, const char* theName)
  {
    TDataStd_Name::Set(theLabel, TCollection_ExtendedString(theName));
  }

  //! A new document with a fresh XCAF document.
  inline quorvane::handle<ZelDocument> EmptyDoc()
  {
    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    aDoc->NewDocument();
    return aDoc;
  }

  //! Reads thePath as theFormat into theDoc through the reader factory.
  inline bool Import(const quorvane::handle<ZelDocument>& theDoc, const FileFormat theFormat,
                     const TCollection_AsciiString& thePath)
  {
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(theFormat, theDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    return !aReader.IsNull() && aReader->Perform(thePath);
  }

  //! Writes theDoc as theFormat through the writer factory.
  inline bool Export(const quorvane::handle<ZelDocument>& theDoc, const FileFormat theFormat,
                     const TCollection_AsciiString& thePath,
                     const ZelExport::PartsFilter theFilter = ZelExport::PartsFilter_All)
  {
    const quorvane::handle<ZelExport> aWriter =
      ZelImportExport::NewExportTool(theFormat, theDoc, quorvane::handle<VelkContext>(), theFilter);
    return !aWriter.IsNull() && aWriter->Perform(thePath, quorvane::handle<Message_ProgressIndicator>());
  }

  //! Faces of a shape.
  inline int NbFaces(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  }
}

#endif
