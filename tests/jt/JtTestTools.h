#ifndef JtTestTools_HeaderFile
#define JtTestTools_HeaderFile

#include <JtData_FileReader.h>
#include <JtDecode_Int32CDP.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

//! Helpers of the JT tests: models of a given version and byte order, and
//! byte channels over strings.
namespace JtTest
{
  inline quorvane::handle<JtData_Model> Model(int theMajor, bool theIsLE = true)
  {
    quorvane::handle<JtData_Model> aModel = new JtData_Model();
    aModel->SetVersion(theMajor, theMajor == 8 ? 1 : 0);
    aModel->SetFileLE(theIsLE);
    return aModel;
  }

  //! A reader over a copy of theBytes.
  struct MemoryReader
  {
    MemoryReader(const std::string& theBytes, const quorvane::handle<JtData_Model>& theModel)
    : Stream(theBytes),
      Reader(Stream, theModel)
    {
    }
    std::istringstream Stream;
    JtData_FileReader Reader;
  };

  //! A writer into a string.
  struct MemoryWriter
  {
    explicit MemoryWriter(const quorvane::handle<JtData_Model>& theModel) : Writer(Stream, theModel) {}
    std::string Bytes() const { return Stream.str(); }
    std::ostringstream Stream;
    JtData_FileWriter Writer;
  };

  //! Element bodies built value by value in a model's byte order.
  struct Body
  {
    explicit Body(const quorvane::handle<JtData_Model>& theModel) : Out(theModel) {}
    Body& I32(int theValue) { return put(theValue); }
    Body& I16(short theValue) { return put(theValue); }
    Body& U8(unsigned char theValue) { return put(theValue); }
    Body& U16(uint16_t theValue) { return put(theValue); }
    Body& F32(float theValue) { return put(theValue); }
    Body& Version(short theVersion)
    {
      Out.Writer.WriteFvdVersion(theVersion);
      return *this;
    }
    Body& Zeros(size_t theCount)
    {
      const std::string aZeros(theCount, '\0');
      Out.Writer.WriteBytes(aZeros.data(), theCount);
      return *this;
    }
    Body& Raw(const std::string& theBytes)
    {
      Out.Writer.WriteBytes(theBytes.data(), theBytes.size());
      return *this;
    }
    //! A count of 16-bit units and the units of theText (ASCII).
    Body& Text16(const std::string& theText)
    {
      I32(static_cast<int>(theText.size()));
      for (char aChar : theText)
        U16(static_cast<unsigned char>(aChar));
      return *this;
    }
    //! A length and the bytes of theText.
    Body& Text8(const std::string& theText)
    {
      I32(static_cast<int>(theText.size()));
      return Raw(theText);
    }
    std::string Bytes() const { return Out.Bytes(); }

    template <class T>
    Body& put(const T& theValue)
    {
      Out.Writer.WriteValue(theValue);
      return *this;
    }
    MemoryWriter Out;
  };

  //! An Int32 packet of theValues in the layout Load2 reads: null codec,
  //! the values packed by thePack first (null for none).
  inline void Packet2(Body& theBody, std::vector<int> theValues, JtDecode_Predictor thePack)
  {
    theBody.I32(static_cast<int>(theValues.size()));
    if (theValues.empty())
      return;
    std::vector<int> aPacked(theValues.size());
    if (thePack != nullptr)
      thePack(reinterpret_cast<uint32_t*>(aPacked.data()), static_cast<int>(theValues.size()),
              reinterpret_cast<const uint32_t*>(theValues.data()));
    else
      aPacked = theValues;
    theBody.U8(0).I32(32 * static_cast<int>(aPacked.size()));
    for (int aValue : aPacked)
      theBody.I32(aValue);
  }

  //! An Int32 packet of theValues, lag-1 packed, in the layout Load1 reads
  //! for the body's version: the JT 8 encoder's choice, the null codec in
  //! JT 9 (whose codes differ from JT 8's), the Load2 layout in JT 10.
  inline void Packet1(Body& theBody, std::vector<int> theValues)
  {
    const int aMajor = theBody.Out.Writer.MajorVersion();
    if (aMajor >= 10)
      Packet2(theBody, theValues, JtDecode_Pack_Lag1);
    else if (aMajor == 8)
      JtDecode_Int32CDP::UnLoad1(theBody.Out.Writer, reinterpret_cast<const char*>(theValues.data()),
                                 static_cast<int>(theValues.size()), 255, JtDecode_Pack_Lag1);
    else
    {
      std::vector<int> aPacked(theValues.size());
      if (!theValues.empty())
        JtDecode_Pack_Lag1(reinterpret_cast<uint32_t*>(aPacked.data()), static_cast<int>(theValues.size()),
                           reinterpret_cast<const uint32_t*>(theValues.data()));
      theBody.U8(0).I32(static_cast<int>(aPacked.size()));
      for (int aValue : aPacked)
        theBody.I32(aValue);
    }
  }

  //! A reader over theBytes bounded as an element of that size is.
  struct ElementReader : MemoryReader
  {
    ElementReader(const std::string& theBytes, const quorvane::handle<JtData_Model>& theModel)
    : MemoryReader(theBytes, theModel)
    {
      Reader.SetLimit(theBytes.size());
    }
  };

  //! Collects what the default messenger is sent while it lives.
  class MessageCatcher
  {
    class Printer : public Message_Printer
    {
    public:
      using Message_Printer::Send;
      void Send(const TCollection_ExtendedString& theString, const Message_Gravity,
                const Standard_Boolean = Standard_True) const override
      {
        myTexts.push_back(TCollection_AsciiString(theString).ToCString());
      }
      mutable std::vector<std::string> myTexts;
    };

  public:
    MessageCatcher() : myPrinter(new Printer()) { Message::DefaultMessenger()->AddPrinter(myPrinter); }
    ~MessageCatcher() { Message::DefaultMessenger()->RemovePrinter(myPrinter); }
    const std::vector<std::string>& Texts() const { return myPrinter->myTexts; }

  private:
    quorvane::handle<Printer> myPrinter;
  };

  inline std::string Bytes(std::initializer_list<int> theBytes)
  {
    std::string aText;
    for (int aByte : theBytes)
      aText.push_back(static_cast<char>(aByte));
    return aText;
  }

  inline std::string ReadFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
  }

  //! A primitive-set node named theName of the given primitives: kind,
  //! then 3 + 3 + 4 values.
  inline quorvane::handle<JtNode_Shape_PrimitiveSet> PrimitiveSet(const std::vector<std::vector<float>>& thePrimitives,
                                                                  const char* theName = "prims")
  {
    quorvane::handle<JtElement_Shape_PrimitiveSet> aSet = new JtElement_Shape_PrimitiveSet();
    for (const std::vector<float>& aPrim : thePrimitives)
    {
      aSet->ChangePrimitiveTypes().Append(int(aPrim[0]));
      aSet->ChangeParams1().Append(JtData_Tuple<float, 3>{{aPrim[1], aPrim[2], aPrim[3]}});
      aSet->ChangeParams2().Append(JtData_Tuple<float, 3>{{aPrim[4], aPrim[5], aPrim[6]}});
      aSet->ChangeParams3().Append(JtData_Tuple<float, 4>{{aPrim[7], aPrim[8], aPrim[9], aPrim[10]}});
    }
    quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
    aLate->SetPayload(aSet);
    quorvane::handle<JtNode_Shape_PrimitiveSet> aNode = new JtNode_Shape_PrimitiveSet();
    aNode->BindName(theName);
    aNode->AddLateLoaded(aLate);
    return aNode;
  }

  //! Runs a judge tool of tests/tools with python3 into a fresh directory;
  //! returns the directory, empty when the tool failed.
  inline std::string RunTool(const std::string& theTool, const std::string& theName,
                             const std::string& theArgument = std::string())
  {
    const std::string aDir = std::string(ZELVORA_JT_TEST_OUT) + "/" + theName;
    const std::string aCommand = "rm -rf '" + aDir + "' && mkdir -p '" + aDir + "' && " + ZELVORA_PYTHON3 + " '"
                                 + ZELVORA_TEST_TOOLS + "/" + theTool + "' '" + aDir + "' " + theArgument;
    return std::system(aCommand.c_str()) == 0 ? aDir : std::string();
  }
}

#endif
