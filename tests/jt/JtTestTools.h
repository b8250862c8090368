#ifndef JtTestTools_HeaderFile
#define JtTestTools_HeaderFile

#include <JtData_FileReader.h>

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
