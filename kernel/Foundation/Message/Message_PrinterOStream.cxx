#include <Message_PrinterOStream.hxx>

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstring>
#include <iostream>

Message_PrinterOStream::Message_PrinterOStream(const Message_Gravity theTraceLevel)
: myStream(&std::cout)
{
  SetTraceLevel(theTraceLevel);
}

Message_PrinterOStream::Message_PrinterOStream(const Standard_CString theFileName,
                                               const Standard_Boolean theToAppend,
                                               const Message_Gravity theTraceLevel)
: myStream(&std::cout)
{
  SetTraceLevel(theTraceLevel);
  const std::string aName = theFileName != nullptr ? theFileName : "";
  if (aName == "cout")
    return;
  if (aName == "cerr")
  {
    myStream = &std::cerr;
    return;
  }

  // Paths are UTF-8 bytes, which the C++ library passes on unchanged here.
  myFile.open(aName, std::ios::out | std::ios::binary | (theToAppend ? std::ios::app : std::ios::trunc));
  if (myFile.is_open())
    myStream = &myFile;
  else
    std::cerr << "Error: cannot open file '" << aName << "' for messages; writing to standard output\n";
}

Message_PrinterOStream::~Message_PrinterOStream()
{
  Close();
}

void Message_PrinterOStream::Close()
{
  std::lock_guard<std::mutex> aLock(myMutex);
  if (myFile.is_open())
  {
    myFile.flush();
    myFile.close();
    myStream = &std::cout;
  }
  else
  {
    myStream->flush();
  }
}

void Message_PrinterOStream::write(const char* theText, const std::size_t theLength,
                                   const Message_Gravity theGravity, const Standard_Boolean theToPutEol) const
{
  if (!isShown(theGravity))
    return;

  std::lock_guard<std::mutex> aLock(myMutex);
  myStream->write(theText, static_cast<std::streamsize>(theLength));
  if (theToPutEol)
    *myStream << '\n';
  // Flushed per message so that nothing is lost when the process ends abruptly.
  myStream->flush();
}

void Message_PrinterOStream::Send(const TCollection_ExtendedString& theString,
                                  const Message_Gravity theGravity,
                                  const Standard_Boolean theToPutEol) const
{
  if (!isShown(theGravity))
    return;
  const TCollection_AsciiString anUtf8(theString);
  write(anUtf8.ToCString(), static_cast<std::size_t>(anUtf8.Length()), theGravity, theToPutEol);
}

void Message_PrinterOStream::Send(const Standard_CString theString,
                                  const Message_Gravity theGravity,
                                  const Standard_Boolean theToPutEol) const
{
  const char* aText = theString != nullptr ? theString : "";
  write(aText, std::strlen(aText), theGravity, theToPutEol);
}

void Message_PrinterOStream::Send(const TCollection_AsciiString& theString,
                                  const Message_Gravity theGravity,
                                  const Standard_Boolean theToPutEol) const
{
  write(theString.ToCString(), static_cast<std::size_t>(theString.Length()), theGravity, theToPutEol);
}
