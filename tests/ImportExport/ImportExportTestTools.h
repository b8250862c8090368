#ifndef ImportExportTestTools_HeaderFile
#define ImportExportTestTools_HeaderFile

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

//! Files, folders and messages shared by the framework tests.
namespace IETest
{
  //! A fresh folder below the system's temporary folder, removed with its content.
  class TempDir
  {
  public:
    TempDir()
    {
      const ::testing::TestInfo* anInfo = ::testing::UnitTest::GetInstance()->current_test_info();
      // The process id keeps test runs of several checkouts at once apart.
      std::string aName = std::string("zelvora_ie_") + anInfo->test_suite_name() + "_" + anInfo->name() + "_"
                          + std::to_string(::getpid());
      for (char& aChar : aName)
      {
        if (aChar == '/')
          aChar = '_';
      }
      myPath = std::filesystem::temp_directory_path() / aName;
      std::filesystem::remove_all(myPath);
      std::filesystem::create_directories(myPath);
    }
    ~TempDir()
    {
      std::error_code anErr;
      std::filesystem::permissions(myPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   anErr);
      std::filesystem::remove_all(myPath, anErr);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return myPath; }
    //! theRelative below the folder, as a kernel string.
    TCollection_AsciiString operator()(const std::string& theRelative = std::string()) const
    {
      return TCollection_AsciiString((myPath / theRelative).string().c_str());
    }

  private:
    std::filesystem::path myPath;
  };

  //! Sets an integer static option for the scope.
  class OptionGuard
  {
  public:
    OptionGuard(const char* theName, int theValue) : myName(theName), mySaved(Interface_Static::IVal(theName))
    {
      Interface_Static::SetIVal(theName, theValue);
    }
    ~OptionGuard() { Interface_Static::SetIVal(myName, mySaved); }

  private:
    const char* myName;
    int mySaved;
  };

  //! Restores the kernel working unit ("xstep.quorvane.unit") on leaving.
  class WorkingUnitGuard
  {
  public:
    WorkingUnitGuard() : mySaved(Interface_Static::CVal("xstep.quorvane.unit")) {}
    ~WorkingUnitGuard() { Interface_Static::SetCVal("xstep.quorvane.unit", mySaved.c_str()); }

  private:
    std::string mySaved;
  };

  //! Writes theData (bytes as given) into thePath, creating its folders.
  inline void WriteFile(const std::filesystem::path& thePath, const std::string& theData)
  {
    if (thePath.has_parent_path())
      std::filesystem::create_directories(thePath.parent_path());
    std::ofstream aFile(thePath, std::ios::binary);
    aFile.write(theData.data(), std::streamsize(theData.size()));
  }

  inline std::string ReadFile(const std::filesystem::path& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
  }

  //! Collects what is sent to the default messenger while it lives.
  class MessageRecorder
  {
    class Printer : public Message_Printer
    {
    public:
      Printer() { SetTraceLevel(Message_Trace); }
      using Message_Printer::Send;
      void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                const Standard_Boolean = Standard_True) const override
      {
        std::lock_guard<std::mutex> aLock(myMutex);
        myTexts.push_back(TCollection_AsciiString(theString).ToCString());
        myGravities.push_back(theGravity);
      }
      mutable std::mutex myMutex;
      mutable std::vector<std::string> myTexts;
      mutable std::vector<Message_Gravity> myGravities;
    };

  public:
    MessageRecorder() : myPrinter(new Printer()) { Message::DefaultMessenger()->AddPrinter(myPrinter); }
    ~MessageRecorder() { Message::DefaultMessenger()->RemovePrinter(myPrinter); }

    const std::vector<std::string>& Texts() const { return myPrinter->myTexts; }
    const std::vector<Message_Gravity>& Gravities() const { return myPrinter->myGravities; }
    //! Number of messages of theGravity that contain theText.
    int Count(const std::string& theText, Message_Gravity theGravity) const
    {
      int aCount = 0;
      for (size_t anIter = 0; anIter < Texts().size(); ++anIter)
      {
        if (Gravities()[anIter] == theGravity && Texts()[anIter].find(theText) != std::string::npos)
          ++aCount;
      }
      return aCount;
    }

  private:
    quorvane::handle<Printer> myPrinter;
  };
}

#endif
