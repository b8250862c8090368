#ifndef MeshFormatTestTools_HeaderFile
#define MeshFormatTestTools_HeaderFile

#include <MeshData_Data.h>
#include <ZelImportMesh.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>
#include <OSD_Directory.hxx>
#include <OSD_Path.hxx>
#include <OSD_Protection.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

//! Helpers of the mesh format tests: reading without a document, message
//! capture, scratch files.
namespace MeshFormatTest
{
  //! Gives a test the reader's protected reading step and results.
  template <class TheReader>
  class ReaderProbe : public TheReader
  {
  public:
    bool Read(const std::string& thePath, const bool theToProbe = false,
              const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
    {
      return this->performMesh(thePath.c_str(), theProgress, theToProbe);
    }

    const NCollection_Sequence<TopoDS_Shape>& Roots() const { return this->myRootShapes; }
    const RWMesh_NodeAttributeMap& Attributes() const { return this->myAttribMap; }
  };

  //! The meshes of the faces of the shapes, in order.
  inline std::vector<quorvane::handle<MeshData_Data>> Meshes(const NCollection_Sequence<TopoDS_Shape>& theShapes)
  {
    std::vector<quorvane::handle<MeshData_Data>> aMeshes;
    for (const TopoDS_Shape& aShape : theShapes)
    {
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        aMeshes.push_back(
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc)));
      }
    }
    return aMeshes;
  }

  //! Triangles of a face's mesh, a quadrangle counting as two; 0 without one.
  inline long NbTriangles(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(theFace, aLoc);
    if (const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(aTris))
    {
      int aNbTris = 0, aNbQuads = 0;
      aMesh->NbElements(aNbTris, aNbQuads);
      return aNbTris + 2L * aNbQuads;
    }
    return aTris.IsNull() ? 0 : aTris->NbTriangles();
  }

  struct Counts
  {
    int Faces = 0, Nodes = 0, Triangles = 0, Quads = 0;
  };

  inline Counts CountMeshes(const NCollection_Sequence<TopoDS_Shape>& theShapes)
  {
    Counts aCounts;
    for (const quorvane::handle<MeshData_Data>& aMesh : Meshes(theShapes))
    {
      ++aCounts.Faces;
      aCounts.Nodes += aMesh->myPositions.Length();
      int aTris = 0, aQuads = 0;
      aMesh->NbElements(aTris, aQuads);
      aCounts.Triangles += aTris;
      aCounts.Quads += aQuads;
    }
    return aCounts;
  }

  //! Records what the default messenger receives while alive.
  class MessageRecorder
  {
  public:
    MessageRecorder() : myPrinter(new Printer())
    {
      Message::DefaultMessenger()->AddPrinter(myPrinter);
    }

    ~MessageRecorder() { Message::DefaultMessenger()->RemovePrinter(myPrinter); }

    //! True when a message of that gravity holds theText.
    bool Has(const std::string& theText, const Message_Gravity theGravity) const
    {
      for (const auto& aMsg : myPrinter->Messages)
        if (aMsg.second == theGravity && aMsg.first.find(theText) != std::string::npos)
          return true;
      return false;
    }

    int Count(const Message_Gravity theGravity) const
    {
      int aCount = 0;
      for (const auto& aMsg : myPrinter->Messages)
        aCount += aMsg.second == theGravity ? 1 : 0;
      return aCount;
    }

    std::string All() const
    {
      std::string aText;
      for (const auto& aMsg : myPrinter->Messages)
        aText += "[" + std::to_string(int(aMsg.second)) + "] " + aMsg.first + "\n";
      return aText;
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
        Messages.emplace_back(TCollection_AsciiString(theString).ToCString(), theGravity);
      }
      mutable std::vector<std::pair<std::string, Message_Gravity>> Messages;
    };
    quorvane::handle<Printer> myPrinter;
  };

  //! A fresh folder for the files of one test, deleted with the object.
  class ScratchFolder
  {
  public:
    explicit ScratchFolder(const std::string& theName)
    // The process id keeps parallel runs of the suite (other builds, ctest -j) apart.
    : myPath(std::string(::testing::TempDir()) + "zel_meshfmt_" + std::to_string(long(::getpid())) + "_" + theName)
    {
      std::system(("rm -rf '" + myPath + "' && mkdir -p '" + myPath + "'").c_str());
    }

    ~ScratchFolder() { std::system(("rm -rf '" + myPath + "'").c_str()); }

    const std::string& Path() const { return myPath; }

  private:
    std::string myPath;
  };

  //! A fresh folder of this process that stays until the process ends (see ScratchFolder).
  inline std::string ScratchDir(const std::string& theName)
  {
    // One holder per test program: its destructor, run at exit, removes every folder handed out.
    struct Folders
    {
      std::vector<std::string> Paths;
      ~Folders()
      {
        for (const std::string& aPath : Paths)
        {
          std::error_code anError;
          std::filesystem::remove_all(aPath, anError);
        }
      }
    };
    static Folders THE_FOLDERS;
    const std::string aDir =
      std::string(::testing::TempDir()) + "zel_meshfmt_" + std::to_string(long(::getpid())) + "_" + theName;
    std::error_code anError;
    std::filesystem::remove_all(aDir, anError);
    std::filesystem::create_directories(aDir, anError);
    THE_FOLDERS.Paths.push_back(aDir);
    return aDir;
  }

  inline void WriteFile(const std::string& thePath, const std::string& theBytes)
  {
    std::ofstream aFile(thePath, std::ios::binary);
    aFile.write(theBytes.data(), std::streamsize(theBytes.size()));
  }

  inline std::string ReadFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    std::stringstream aStream;
    aStream << aFile.rdbuf();
    return aStream.str();
  }

  inline bool FileExists(const std::string& thePath)
  {
    return std::ifstream(thePath).good();
  }

  //! A binary STL of the triangles (nine floats each) with a count field of theDeclared.
  inline std::string BinaryStl(const std::vector<float>& theCorners, const uint32_t theDeclared,
                               const std::string& theHeader = "binary test")
  {
    std::string aBytes(80, '\0');
    aBytes.replace(0, std::min<size_t>(theHeader.size(), 80), theHeader.substr(0, 80));
    for (int i = 0; i < 4; ++i)
      aBytes.push_back(char((theDeclared >> (8 * i)) & 0xFF));
    for (size_t aTri = 0; aTri + 9 <= theCorners.size(); aTri += 9)
    {
      aBytes.append(12, '\0');
      aBytes.append(reinterpret_cast<const char*>(&theCorners[aTri]), 36);
      aBytes.append(2, '\0');
    }
    return aBytes;
  }

  //! The 12 triangles of the unit cube, outward.
  inline std::vector<float> CubeCorners()
  {
    const float p[8][3] = { {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1} };
    const int aQuads[6][4] = { {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3} };
    std::vector<float> aCorners;
    const int aSplit[6] = { 0, 1, 2, 0, 2, 3 };
    for (const auto& q : aQuads)
      for (const int aCorner : aSplit)
        for (int c = 0; c < 3; ++c)
          aCorners.push_back(p[q[aCorner]][c]);
    return aCorners;
  }

  //! Runs the command and returns its standard output; empty when it failed.
  inline std::string RunCommand(const std::string& theCommand)
  {
    std::string anOut;
    FILE* aPipe = ::popen(theCommand.c_str(), "r");
    if (aPipe == nullptr)
      return anOut;
    char aBuf[4096];
    size_t aNb = 0;
    while ((aNb = std::fread(aBuf, 1, sizeof(aBuf), aPipe)) > 0)
      anOut.append(aBuf, aNb);
    return ::pclose(aPipe) == 0 ? anOut : std::string();
  }

  //! Whether the independent reader of Assimp is installed.
  inline bool HasAssimp()
  {
    return std::system("command -v assimp > /dev/null 2>&1") == 0;
  }

  //! A number that `assimp info FILE -r` reports on a line starting with theKey; -1 when absent.
  inline long AssimpCount(const std::string& theInfo, const std::string& theKey)
  {
    std::istringstream aStream(theInfo);
    std::string aLine;
    while (std::getline(aStream, aLine))
    {
      const size_t aPos = aLine.find(theKey);
      if (aPos == std::string::npos)
        continue;
      const size_t aColon = aLine.find(':', aPos);
      if (aColon != std::string::npos)
        return std::strtol(aLine.c_str() + aColon + 1, nullptr, 10);
    }
    return -1;
  }
}

#endif
