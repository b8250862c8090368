#include "DxfFile_WorkLibrary.h"

#include "DxfFile.h"
#include "DxfFile_FileReader.h"
#include "DxfFile_FileWriter.h"
#include "DxfFile_RWDxfFile.h"
#include "DxfFile_RWObject.h"
#include "DxfSection_Model.h"

#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>

#include <cstring>
#include <fstream>
#include <vector>
#include <sstream>

namespace
{
  void addGlobalFail(const quorvane::handle<Interface_InterfaceModel>& theModel, const char* theText)
  {
    quorvane::handle<Interface_Check> aCheck = theModel->GlobalCheck(true);
    aCheck->AddFail(theText, "");
    theModel->SetGlobalCheck(aCheck);
  }
}

DxfFile_WorkLibrary::DxfFile_WorkLibrary()
{
  SetDumpLevels(2, 4);
  SetDumpHelp(0, "Entity Type");
  SetDumpHelp(1, "Entity Type and Name");
  SetDumpHelp(2, "Type, Name, Comment, Number of parameters");
  SetDumpHelp(3, "Description (arrays not expanded)");
  SetDumpHelp(4, "Full Description (arrays are expanded)");
}

char DxfFile_WorkLibrary::ChooseDelimiter(const char* theFirstLine, const size_t theSize)
{
  size_t aLength = 0;
  while (aLength < theSize && aLength < 1999 && theFirstLine[aLength] != '\0')
  {
    if (theFirstLine[aLength++] == '\n')
      break;
  }
  const void* aReturn = std::memchr(theFirstLine, '\r', aLength);
  if (aReturn == nullptr)
    return '\n';
  const size_t aPos = static_cast<const char*>(aReturn) - theFirstLine;
  return aPos + 2 < aLength ? '\r' : '\n';
}

void DxfFile_WorkLibrary::ReadModel(std::istream& theStream, const char theDelimiter, const quorvane::handle<DxfSection_Model>& theModel)
{
  DxfFile::Init();
  theModel->Clear();
  const quorvane::handle<DxfFile_FileReader> aReader = new DxfFile_FileReader(theModel);
  aReader->SetDelimiter(theDelimiter);
  aReader->Next(theStream);
  theModel->FileRecord = DxfFile_RWDxfFile::Read(theStream, aReader);
  theModel->AssignHandles();
  if (!aReader->IsOK())
    addGlobalFail(theModel, "Error during read of file");
}

Standard_Integer DxfFile_WorkLibrary::ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                                               const quorvane::handle<Interface_Protocol>&) const
{
  quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(theModel);
  if (aModel.IsNull())
    aModel = new DxfSection_Model();
  else
    aModel->Clear();
  std::ifstream aStream;
  OSD_OpenStream(aStream, theName, std::ios::in | std::ios::binary);
  if (!aStream.is_open() || !aStream.good())
    return 1;
  char aStart[2000] = {};
  aStream.read(aStart, sizeof(aStart) - 1);
  const size_t aSize = static_cast<size_t>(aStream.gcount());
  if (DxfFile::IsBinary(aStart, aSize))
  {
    addGlobalFail(aModel, DxfFile::BinaryMessage());
    Message::DefaultMessenger()->Send(DxfFile::BinaryMessage(), Message_Fail);
    theModel = aModel;
    return 1;
  }
  aStream.clear();
  aStream.seekg(0);
  ReadModel(aStream, ChooseDelimiter(aStart, aSize), aModel);
  theModel = aModel;
  return 0;
}

void DxfFile_WorkLibrary::ApplyVersion(const quorvane::handle<DxfSection_Model>& theModel)
{
  static const char* const THE_VERSIONS[] = { "AC1009", "AC1012", "AC1014", "AC1015", "AC1018", "AC1021", "AC1024" };
  const int aVersion = Interface_Static::IVal("write.dxf.version");
  if (aVersion >= 12 && aVersion <= 18)
    theModel->SetVariable("$ACADVER", 1, THE_VERSIONS[aVersion - 12]);
}

bool DxfFile_WorkLibrary::WriteModel(std::ostream& theStream, const quorvane::handle<DxfSection_Model>& theModel)
{
  DxfFile::Init();
  const quorvane::handle<DxfFile_FileWriter> aWriter = new DxfFile_FileWriter(theModel);
  DxfFile_RWDxfFile::Write(theStream, aWriter, theModel->FileRecord);
  // One flush at the end: the stream state then tells whether every line
  // reached the file.
  theStream.flush();
  return aWriter->IsOK() && theStream.good();
}

Standard_Boolean DxfFile_WorkLibrary::WriteFile(IFSelect_ContextWrite& theContext) const
{
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(theContext.Model());
  if (aModel.IsNull())
    return Standard_False;
  ApplyVersion(aModel);
  // Written under a temporary name and renamed over the target once whole:
  // a failed write leaves an earlier file as it was.
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aPath = aTransaction.Add(theContext.FileName());
  if (aPath.IsEmpty())
    return Standard_False;
  // Large files go out in large pieces (the buffer outlives the stream).
  std::vector<char> aBuffer(1 << 20);
  std::ofstream aStream;
  aStream.rdbuf()->pubsetbuf(aBuffer.data(), static_cast<std::streamsize>(aBuffer.size()));
  OSD_OpenStream(aStream, aPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open() || !aStream.good())
    return Standard_False;
  if (!WriteModel(aStream, aModel))
    return Standard_False;
  aStream.close();
  return !aStream.fail() && aTransaction.Commit();
}

void DxfFile_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                     const quorvane::handle<Interface_Protocol>&,
                                     const quorvane::handle<Standard_Transient>& theEntity,
                                     const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const
{
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(theModel);
  if (aModel.IsNull() || theMessenger.IsNull() || theEntity.IsNull())
    return;
  const auto send = [&](const TCollection_AsciiString& theText, const bool theToEnd) {
    theMessenger->Send(theText, Message_Info, theToEnd);
  };
  send("====================", false);
  send("", true);
  send("Type: ", false);
  send(theEntity->DynamicType()->Name(), false);
  const quorvane::handle<DxfSection_Object> aRecord = quorvane::handle<DxfSection_Object>::DownCast(theEntity);
  if (aRecord.IsNull())
  {
    send(" (not a DXF entity)", false);
    send("", true);
    return;
  }
  send("", true);
  if (theLevel >= 1)
  {
    aModel->PrintLabel(theEntity, theMessenger);
    send("", true);
  }
  if (theLevel >= 2)
  {
    send("====================", false);
    send("", true);
    std::ostringstream aDump;
    DxfFile_RWObject::Dump(aDump, aRecord, theLevel - 2);
    send(aDump.str().c_str(), false);
  }
  send("====================", false);
  send("", true);
}
