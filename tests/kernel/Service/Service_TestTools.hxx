#ifndef Service_TestTools_HeaderFile
#define Service_TestTools_HeaderFile

#include <Image_PixMap.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace ServiceTest
{
  //! The picture every fixture of tests/data/images samples (see make_fixtures.py):
  //! red, green, blue and alpha of pixel (x, y).
  inline NCollection_Vec4<int> Pattern(const int theX, const int theY)
  {
    return NCollection_Vec4<int>((theX * 50 + 10) % 256, (theY * 60 + 20) % 256,
                                 ((theX + theY) * 20 + 30) % 256, 255 - (theX * 30) % 240);
  }

  inline std::string FixturePath(const std::string& theName)
  {
    return std::string(ZELVORA_TEST_DATA) + "/images/" + theName;
  }

  inline std::vector<Standard_Byte> ReadBytes(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    return std::vector<Standard_Byte>(std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>());
  }

  inline void WriteBytes(const std::string& thePath, const std::vector<Standard_Byte>& theData)
  {
    std::ofstream aStream(thePath, std::ios::binary);
    aStream.write(reinterpret_cast<const char*>(theData.data()), std::streamsize(theData.size()));
  }

  //! A fresh folder under the system temporary folder, removed with the object.
  //! Its name is made unique by mkdtemp: ctest runs every test in its own
  //! process, and several builds run the same tests at once, so a name made
  //! of the test name alone let one run wipe the files of another.
  class TempDir
  {
  public:
    TempDir()
    {
      const ::testing::TestInfo* anInfo = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string aName = std::string("zelvora_service_") + anInfo->test_suite_name() + "_" + anInfo->name() + "_";
      for (char& aChar : aName)
      {
        if (aChar == '/')
          aChar = '_';
      }
      std::string aTemplate = (std::filesystem::temp_directory_path() / (aName + "XXXXXX")).string();
      if (::mkdtemp(aTemplate.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder from " + aTemplate);
      myPath = aTemplate;
    }
    ~TempDir() { std::error_code anError; std::filesystem::remove_all(myPath, anError); }
    std::string File(const std::string& theName) const { return (myPath / theName).string(); }
    std::string Path() const { return myPath.string(); }

  private:
    std::filesystem::path myPath;
  };

  //! Byte channels of a pixel as 0..255 integers (red, green, blue, alpha).
  inline NCollection_Vec4<int> PixelBytes(const Image_PixMap& theImage, const int theX, const int theY)
  {
    const Quantity_ColorRGBA aColor = theImage.PixelColor(theX, theY);
    const NCollection_Vec3<float>& aRgb = aColor.GetRGB().Rgb();
    return NCollection_Vec4<int>(int(aRgb.r() * 255.0f + 0.5f), int(aRgb.g() * 255.0f + 0.5f),
                                 int(aRgb.b() * 255.0f + 0.5f), int(aColor.Alpha() * 255.0f + 0.5f));
  }

  //! Largest channel difference between theImage and theExpected(x, y);
  //! alpha is compared only when theWithAlpha is set. A non-zero
  //! theBlockMargin skips the pixels that close to the lines of the 8 x 8
  //! grid, where JPEG blends the colours of neighbouring blocks.
  template <class Func>
  int MaxPixelError(const Image_PixMap& theImage, const Func& theExpected, const bool theWithAlpha,
                    const int theBlockMargin = 0)
  {
    const auto isNearGrid = [theBlockMargin](const int theCoord)
    {
      return theBlockMargin > 0 && (theCoord % 8 < theBlockMargin || theCoord % 8 >= 8 - theBlockMargin);
    };
    int aMax = 0;
    for (int aY = 0; aY < int(theImage.SizeY()); ++aY)
      for (int aX = 0; aX < int(theImage.SizeX()); ++aX)
      {
        if (isNearGrid(aX) || isNearGrid(aY))
          continue;
        const NCollection_Vec4<int> aGot = PixelBytes(theImage, aX, aY);
        const NCollection_Vec4<int> anExp = theExpected(aX, aY);
        for (int aComp = 0; aComp < (theWithAlpha ? 4 : 3); ++aComp)
          aMax = std::max(aMax, std::abs(aGot[aComp] - anExp[aComp]));
      }
    return aMax;
  }

  //! Takes over the default messenger while alive: its printers are set
  //! aside and every message is recorded instead.
  class MessageCatcher
  {
  public:
    struct Entry
    {
      std::string Text;
      Message_Gravity Gravity;
    };

    MessageCatcher() : myPrinter(new Recorder())
    {
      const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
      mySaved = aMessenger->Printers();
      aMessenger->ChangePrinters().Clear();
      aMessenger->AddPrinter(myPrinter);
    }

    ~MessageCatcher()
    {
      const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
      aMessenger->ChangePrinters() = mySaved;
    }

    std::vector<Entry> Messages() const { return myPrinter->Entries(); }

    //! True when a message of theGravity contains theFragment.
    bool Has(const Message_Gravity theGravity, const std::string& theFragment) const
    {
      for (const Entry& anEntry : Messages())
        if (anEntry.Gravity == theGravity && anEntry.Text.find(theFragment) != std::string::npos)
          return true;
      return false;
    }

    std::string AllText() const
    {
      std::string aText;
      for (const Entry& anEntry : Messages())
        aText += anEntry.Text + "\n";
      return aText;
    }

  private:
    class Recorder : public Message_Printer
    {
    public:
      Recorder() { SetTraceLevel(Message_Trace); }
      using Message_Printer::Send;
      void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                const Standard_Boolean = Standard_True) const override
      {
        std::lock_guard<std::mutex> aLock(myMutex);
        myEntries.push_back(Entry { TCollection_AsciiString(theString).ToCString(), theGravity });
      }
      std::vector<Entry> Entries() const
      {
        std::lock_guard<std::mutex> aLock(myMutex);
        return myEntries;
      }

    private:
      mutable std::mutex myMutex;
      mutable std::vector<Entry> myEntries;
    };

    quorvane::handle<Recorder> myPrinter;
    Message_SequenceOfPrinters mySaved;
  };
}

#endif
