#ifndef IGESData_TestTools_HeaderFile
#define IGESData_TestTools_HeaderFile

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <GProp_GProps.hxx>
#include <IGESData_IGESModel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <IGESData_IGESReader.hxx>
#include <Message_ProgressIndicator.hxx>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

//! Files, fixtures and the structure judge for the IGES tests.
namespace IGESData_TestTools
{
  inline std::string SamplePath(const std::string& theName)
  {
    return std::string(ZELVORA_SAMPLES) + "/iges/" + theName;
  }

  inline std::string ReadBytes(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aStream.rdbuf();
    return aText.str();
  }

  //! A small file: a labelled point (116), a line (110), a name (406 form
  //! 15) whose UTF-8 text runs over two parameter records.
  inline std::string FixtureText()
  {
    return ReadBytes(std::string(ZELVORA_TEST_DATA) + "/iges/small.igs");
  }

  inline std::vector<std::string> SplitLines(const std::string& theText)
  {
    std::vector<std::string> aLines;
    std::istringstream aStream(theText);
    for (std::string aLine; std::getline(aStream, aLine);)
      aLines.push_back(aLine);
    return aLines;
  }

  inline std::string JoinLines(const std::vector<std::string>& theLines)
  {
    std::string aText;
    for (const std::string& aLine : theLines)
      aText += aLine + "\n";
    return aText;
  }

  //! The fails of the model's global check, one per line.
  inline std::string FailsOf(const quorvane::handle<IGESData_IGESModel>& theModel)
  {
    std::string aText;
    for (Standard_Integer i = 1; i <= theModel->GlobalCheck()->NbFails(); ++i)
      aText += std::string(theModel->GlobalCheck()->CFail(i)) + "\n";
    return aText;
  }

  inline quorvane::handle<IGESData_IGESModel> ReadText(const std::string& theText)
  {
    const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
    IGESData_IGESReader::ReadBuffer(theText.data(), theText.size(), "test.igs", aModel);
    return aModel;
  }

  //! Runs the independent structure judge on thePath; its exit status (0 when sound).
  inline int JudgeStructure(const std::string& thePath, const std::string& theArguments = std::string())
  {
    const std::string aCommand = std::string(ZELVORA_PYTHON) + " '" + ZELVORA_TEST_DATA + "/../tools/iges_structure.py' '" + thePath
                               + "' " + theArguments + " > /dev/null";
    const int aStatus = std::system(aCommand.c_str());
    return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  }

  //! A file in the test folder, removed at the end; the process number keeps
  //! test runs side by side from writing the same file.
  class TempFile
  {
  public:
    explicit TempFile(const std::string& theName)
    : myPath(::testing::TempDir() + std::to_string(long(::getpid())) + "_" + theName)
    {
      std::remove(myPath.c_str());
    }
    ~TempFile() { std::remove(myPath.c_str()); }
    const std::string& Path() const { return myPath; }

  private:
    std::string myPath;
  };

  //! A progress indicator whose user has asked to stop.
  class BreakingProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean UserBreak() override { return Standard_True; }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_False; }
  };

  //! Area of the faces of theShape.
  inline double Area(const TopoDS_Shape& theShape)
  {
    GProp_GProps aProps;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      BRepGProp_Face aGFace(aFace);
      if (aGFace.NaturalRestriction())
        aProps.Add(BRepGProp_Sinert(aGFace, gp::Origin()));
      else
      {
        BRepGProp_Domain aDomain(aFace);
        aProps.Add(BRepGProp_Sinert(aGFace, aDomain, gp::Origin()));
      }
    }
    return aProps.Mass();
  }
}

#endif
