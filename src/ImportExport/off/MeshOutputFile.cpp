#include <MeshOutputFile.h>

#include <Message.hxx>
#include <OSD_File.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_Path.hxx>

namespace
{
  // Records are tens of bytes: one large stdio buffer instead of the default page.
  const size_t THE_FILE_BUFFER = 1 << 20;
}

MeshOutputFile::MeshOutputFile(const TCollection_AsciiString& thePath, const bool theToRemoveUnfinished)
: myFile(OSD_OpenFile(thePath, "wb")),
  myPath(thePath),
  myToRemoveUnfinished(theToRemoveUnfinished)
{
  if (myFile == nullptr)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File can not be created!\n") + thePath, Message_Fail);
  else
    std::setvbuf(myFile, nullptr, _IOFBF, THE_FILE_BUFFER);
}

MeshOutputFile::~MeshOutputFile()
{
  if (myFile == nullptr)
    return;
  std::fclose(myFile);
  myFile = nullptr;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("File can not be written!\n") + myPath, Message_Fail);
  if (myToRemoveUnfinished)
    RemoveFile();
}

bool MeshOutputFile::Close()
{
  FILE* aFile = myFile;
  myFile = nullptr;
  return aFile != nullptr && std::fclose(aFile) == 0;
}

void MeshOutputFile::RemoveFile()
{
  if (myFile != nullptr)
  {
    std::fclose(myFile);
    myFile = nullptr;
  }
  OSD_File(OSD_Path(myPath)).Remove();
}
