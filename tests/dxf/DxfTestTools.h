#ifndef DxfTestTools_HeaderFile
#define DxfTestTools_HeaderFile

#include <DxfFile.h>
#include <DxfFile_FileWriter.h>
#include <DxfFile_ObjectRegistrator.h>
#include <DxfFile_RWObject.h>
#include <DxfFile_WorkLibrary.h>
#include <DxfSection_Model.h>

#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>
#include <string>
#include <sys/wait.h>

//! Helpers of the DXF tests: reads and writes through strings, sample
//! files, the messages a read left.
namespace DxfTest
{
  inline std::string SamplePath(const std::string& theName) { return std::string(ZELVORA_SAMPLES) + "/dxf/" + theName; }

  //! Runs theCommand; its exit status (-1 when it did not exit), its output in theOutput.
  inline int Run(const std::string& theCommand, std::string& theOutput)
  {
    FILE* aPipe = ::popen(theCommand.c_str(), "r");
    if (aPipe == nullptr)
      return -1;
    char aBuffer[4096];
    size_t aRead = 0;
    while ((aRead = std::fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0)
      theOutput.append(aBuffer, aRead);
    const int aStatus = ::pclose(aPipe);
    return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  }

  inline std::string ReadFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
  }

  //! A model read from theBytes, lines ending with line feeds.
  inline quorvane::handle<DxfSection_Model> Read(const std::string& theBytes)
  {
    DxfFile::Init();
    quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    std::istringstream aStream(theBytes);
    DxfFile_WorkLibrary::ReadModel(aStream, DxfFile_WorkLibrary::ChooseDelimiter(theBytes.c_str(), theBytes.size()), aModel);
    return aModel;
  }

  inline std::string Write(const quorvane::handle<DxfSection_Model>& theModel)
  {
    std::ostringstream aStream;
    DxfFile_WorkLibrary::WriteModel(aStream, theModel);
    return aStream.str();
  }

  //! Groups as a DXF text: pairs of code and value, one line each.
  inline std::string Groups(std::initializer_list<std::pair<int, const char*>> theGroups)
  {
    std::string aText;
    for (const auto& aGroup : theGroups)
      aText += std::to_string(aGroup.first) + "\n" + aGroup.second + "\n";
    return aText;
  }

  //! The groups the record's tool writes after its group 0, under theVersion.
  inline std::string GroupsOf(const quorvane::handle<DxfSection_Object>& theRecord, const char* theVersion = nullptr)
  {
    DxfFile::Init(); // the record types are known only once the component is set up
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    if (theVersion != nullptr)
      aModel->SetVariable("$ACADVER", 1, theVersion);
    const quorvane::handle<DxfFile_FileWriter> aWriter = new DxfFile_FileWriter(aModel);
    std::ostringstream aStream;
    aWriter->WriteObject(aStream, theRecord);
    return aStream.str();
  }

  inline std::string DumpOf(const quorvane::handle<DxfSection_Object>& theRecord, const int theLevel)
  {
    std::ostringstream aStream;
    DxfFile_RWObject::Dump(aStream, theRecord, theLevel);
    return aStream.str();
  }

  //! The first record of the ENTITIES section of theGroups, in a file of
  //! theVersion ("AC1024") when given.
  template <class Record>
  quorvane::handle<Record> ReadEntity(const std::string& theGroups, quorvane::handle<DxfSection_Model>& theModel,
                                      const char* theVersion = nullptr)
  {
    const std::string aHeader =
      theVersion == nullptr ? std::string()
                            : Groups({ { 0, "SECTION" }, { 2, "HEADER" }, { 9, "$ACADVER" }, { 1, theVersion }, { 0, "ENDSEC" } });
    theModel = Read(aHeader + Groups({ { 0, "SECTION" }, { 2, "ENTITIES" } }) + theGroups + Groups({ { 0, "ENDSEC" }, { 0, "EOF" } }));
    const quorvane::handle<DxfSection_Section> aSection = theModel->FindSection("ENTITIES", false);
    if (aSection.IsNull() || aSection->Objects.IsNull())
      return nullptr;
    return quorvane::handle<Record>::DownCast(aSection->Objects->First());
  }

  //! Every fail and warning of the model (global check and records), one a line.
  inline std::string Messages(const quorvane::handle<DxfSection_Model>& theModel)
  {
    std::string aText;
    const auto addCheck = [&](const quorvane::handle<Interface_Check>& theCheck) {
      for (int anIndex = 1; anIndex <= theCheck->NbFails(); ++anIndex)
        aText += std::string("fail: ") + theCheck->CFail(anIndex) + "\n";
      for (int anIndex = 1; anIndex <= theCheck->NbWarnings(); ++anIndex)
        aText += std::string("warning: ") + theCheck->CWarning(anIndex) + "\n";
    };
    addCheck(theModel->GlobalCheck(true));
    for (int anIndex = 1; anIndex <= theModel->NbEntities(); ++anIndex)
    {
      const quorvane::handle<Interface_ReportEntity> aReport = theModel->ReportEntity(anIndex, false);
      if (!aReport.IsNull())
        addCheck(aReport->Check());
    }
    return aText;
  }

  //! The DXF type name of a record: its registered name, or the kept one.
  inline std::string TypeName(const quorvane::handle<DxfSection_Object>& theRecord)
  {
    const quorvane::handle<DxfSection_UnrecognizedObject> anUnknown = quorvane::handle<DxfSection_UnrecognizedObject>::DownCast(theRecord);
    if (!anUnknown.IsNull())
      return anUnknown->Type.IsNull() ? "" : anUnknown->Type->ToCString();
    const quorvane::handle<DxfFile_ObjectRegistrator> aRegistrator = DxfFile_ObjectRegistrator::Find(theRecord->DynamicType());
    return aRegistrator.IsNull() ? "" : aRegistrator->Name().ToCString();
  }

  //! Adds theRecords and the records they hold, by type name.
  inline void AddTypes(const quorvane::handle<DxfSection_HSequenceOfObject>& theRecords, std::map<std::string, int>& theCounts)
  {
    for (int anIndex = 1; !theRecords.IsNull() && anIndex <= theRecords->Length(); ++anIndex)
    {
      ++theCounts[TypeName(theRecords->Value(anIndex))];
      AddTypes(theRecords->Value(anIndex)->GetSubObjects(), theCounts);
    }
  }

  //! The records of a section by type name, held ones (vertices) included.
  inline std::map<std::string, int> CountTypes(const quorvane::handle<DxfSection_Model>& theModel, const char* theSection)
  {
    std::map<std::string, int> aCounts;
    const quorvane::handle<DxfSection_Section> aSection = theModel->FindSection(theSection, false);
    if (!aSection.IsNull())
      AddTypes(aSection->Objects, aCounts);
    return aCounts;
  }

  //! What the other reader made of a file (tests/tools/dxf_judge.py).
  struct Verdict
  {
    int Status = -1;      //!< 0 loaded, 77 no ezdxf, other: refused
    int AuditErrors = -1;
    std::map<std::string, int> Counts; //!< entities of model and paper space by type
    double FaceArea = -1.0;            //!< with faces asked: area of the face records, inserts resolved
    double FaceBox[6] = { 0, 0, 0, 0, 0, 0 }; //!< their extent, minimum corner first
    //! With bodies asked: per 3DSOLID, REGION and BODY record, its type, the
    //! ACIS version of its data and the faces ezdxf's ACIS loader built
    //! (-1 when the loader refused it).
    struct Body
    {
      std::string Type;
      int Version = 0;
      int NbFaces = -1;
    };
    std::vector<Body> Bodies;
    std::string Output;
  };

  inline Verdict Judge(const std::string& thePath, const bool theToRecover = false, const bool theWithFaces = false,
                       const bool theWithBodies = false)
  {
    Verdict aVerdict;
    aVerdict.Status = Run(std::string(ZELVORA_SYSTEM_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/dxf_judge.py " + thePath
                            + (theToRecover ? " --recover" : "") + (theWithFaces ? " --faces" : "")
                            + (theWithBodies ? " --acis" : "") + " 2>&1",
                          aVerdict.Output);
    std::istringstream aLines(aVerdict.Output);
    std::string aLine;
    while (std::getline(aLines, aLine))
    {
      std::istringstream aWords(aLine);
      std::string aName;
      aWords >> aName;
      if (aName.empty() || aName == "#")
        continue;
      if (aName == "face_area")
        aWords >> aVerdict.FaceArea;
      else if (aName == "face_box")
        for (double& aValue : aVerdict.FaceBox)
          aWords >> aValue;
      else if (aName == "audit_errors")
        aWords >> aVerdict.AuditErrors;
      else if (aName == "acis" || aName == "acis_error")
      {
        Verdict::Body aBody;
        aWords >> aBody.Type >> aBody.Version;
        if (aName == "acis")
          aWords >> aBody.NbFaces;
        aVerdict.Bodies.push_back(aBody);
      }
      else
        aWords >> aVerdict.Counts[aName];
    }
    return aVerdict;
  }
}

#endif
