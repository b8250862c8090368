#include <FileSentry.h>

#include <OSD_TextFile.hxx>

FileSentry::FileSentry(const TCollection_AsciiString& thePath)
: myFile(OSD_TextFile::Open(thePath.ToCString())),
  myLine(nullptr),
  myPosition(0),
  myFileSize(0),
  myPath(thePath),
  myReader(4096)
{
  if (myFile == nullptr)
    return;
  if (::fseeko(myFile, 0, SEEK_END) == 0)
  {
    const off_t aSize = ::ftello(myFile);
    myFileSize = aSize > 0 ? int64_t(aSize) : 0;
  }
  ::fseeko(myFile, 0, SEEK_SET);
}

FileSentry::~FileSentry()
{
  if (myFile != nullptr)
    std::fclose(myFile);
}

bool FileSentry::ReadLine()
{
  if (myFile == nullptr)
  {
    myLine = nullptr;
    return false;
  }
  Standard_Size aLength = 0;
  myLine = myReader.ReadLine(myFile, aLength);
  myPosition = int64_t(::ftello(myFile));
  return myLine != nullptr;
}
