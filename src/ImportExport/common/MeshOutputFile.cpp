#include <common/MeshOutputFile.h>

#include <Message.hxx>
#include <OSD_OpenFile.hxx>

namespace
{
  // Records are tens of bytes: one large stdio buffer instead of the default page.
  const size_t THE_FILE_BUFFER = 1 << 20;
}

MeshOutputFile::MeshOutputFile(const TCollection_AsciiString& thePath, OSD_FileTransaction* theTransaction)
: myFile(nullptr),
  myPath(thePath),
  myOwnTransaction(theTransaction == nullptr ? new OSD_FileTransaction() : nullptr),
  myTransaction(theTransaction != nullptr ? theTransaction : myOwnTransaction.get()),
  myError(0)
{
  const TCollection_AsciiString aWritePath = myTransaction->Add(thePath);
  int anError = myTransaction->Error();
  if (!aWritePath.IsEmpty())
  {
    myFile = OSD_OpenFile(aWritePath, "wb");
    anError = myFile == nullptr ? errno : 0;
  }
  if (myFile == nullptr)
    Message::DefaultMessenger()->Send(
      OSD_FileTransaction::WithReason(TCollection_AsciiString("File can not be created!\n") + thePath, anError),
      Message_Fail);
  else
    std::setvbuf(myFile, nullptr, _IOFBF, THE_FILE_BUFFER);
}

MeshOutputFile::~MeshOutputFile()
{
  if (myFile == nullptr)
    return;
  if (myError == 0 && std::ferror(myFile))
    noteError();
  std::fclose(myFile);
  myFile = nullptr;
  Message::DefaultMessenger()->Send(WriteFailureText(), Message_Fail);
}

TCollection_AsciiString MeshOutputFile::WriteFailureText() const
{
  return OSD_FileTransaction::WithReason(TCollection_AsciiString("File can not be written!\n") + myPath, myError);
}

bool MeshOutputFile::Close()
{
  FILE* aFile = myFile;
  myFile = nullptr;
  if (aFile == nullptr)
    return false;
  // Buffered data meets a full disk only here.
  if (std::fclose(aFile) == 0)
    return true;
  return noteError();
}

bool MeshOutputFile::Finish()
{
  bool isDone = Close();
  if (isDone && myOwnTransaction)
  {
    isDone = myOwnTransaction->Commit();
    if (!isDone)
      myError = myOwnTransaction->Error();
  }
  if (!isDone)
    Message::DefaultMessenger()->Send(WriteFailureText(), Message_Fail);
  return isDone;
}

void MeshOutputFile::Discard()
{
  if (myFile != nullptr)
  {
    std::fclose(myFile);
    myFile = nullptr;
  }
  if (myOwnTransaction)
    myOwnTransaction->Abort();
}
