#include "BatchMsgPrinter.h"

#include <OSD_Process.hxx>
#include <Quantity_Date.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdio>
#include <iostream>

namespace ZelvoraBatch
{
  namespace
  {
    const char* gravityPrefix(const Message_Gravity theGravity)
    {
      switch (theGravity)
      {
        case Message_Trace:
          return "    -- TRACE ";
        case Message_Info:
          return "    -- INFO  ";
        case Message_Warning:
          return "    -- WARN  ";
        case Message_Alarm:
          return "    !! ALARM ";
        case Message_Fail:
          return "    !! FAIL  ";
      }
      // The application's information-box messages (-1) read as info.
      return "    -- INFO  ";
    }
  }

  BatchMsgPrinter::BatchMsgPrinter(const TCollection_AsciiString& thePath)
  : myPath(thePath), myToPutTimeStamp(true)
  {
    if (myPath.IsEmpty())
    {
      return;
    }
    myFile.open(myPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!myFile.is_open())
    {
      std::cerr << "Error: unable to create log file '" << myPath << "'" << std::endl;
      return;
    }
    Send(TCollection_AsciiString("LOG file has been OPENED"), Message_Info, true);
    myFlushTimer.Start();
  }

  BatchMsgPrinter::~BatchMsgPrinter()
  {
    Close();
  }

  void BatchMsgPrinter::Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                             const Standard_Boolean theToPutEol) const
  {
    Send(TCollection_AsciiString(theString), theGravity, theToPutEol);
  }

  void BatchMsgPrinter::Send(const Standard_CString theString, const Message_Gravity theGravity,
                             const Standard_Boolean theToPutEol) const
  {
    Send(TCollection_AsciiString(theString != nullptr ? theString : ""), theGravity, theToPutEol);
  }

  void BatchMsgPrinter::Send(const TCollection_AsciiString& theString, const Message_Gravity theGravity,
                             const Standard_Boolean theToPutEol) const
  {
    Standard_Mutex::Sentry aLock(myMutex);
    // A closed or failed log writes nothing more: keeping entries would only grow.
    if (!myFile.is_open() || !myFile.good())
    {
      return;
    }
    myPending += gravityPrefix(theGravity);
    if (myToPutTimeStamp)
    {
      const Quantity_Date aDate = OSD_Process().SystemDate();
      char aStamp[64];
      std::snprintf(aStamp, sizeof(aStamp), "%04d-%02d-%02d %02d:%02d", aDate.Year(), aDate.Month(), aDate.Day(),
                    aDate.Hour(), aDate.Minute());
      myPending += aStamp;
    }
    myPending += "\n";
    myPending += theString;
    if (theToPutEol)
    {
      myPending += "\n";
    }
    if (myFlushTimer.ElapsedTime() > 5.0)
    {
      Flush();
    }
  }

  void BatchMsgPrinter::Flush() const
  {
    Standard_Mutex::Sentry aLock(myMutex);
    if (!myPending.IsEmpty() && myFile.is_open() && myFile.good())
    {
      // Through the stream's buffer to the file: a run killed later keeps what was flushed.
      myFile.write(myPending.ToCString(), std::streamsize(myPending.Length()));
      myFile.flush();
      // Text the file did not take is not written; Close reports the failure.
      if (myFile.good())
      {
        myPending.Clear();
      }
    }
    myFlushTimer.Reset();
    myFlushTimer.Start();
  }

  void BatchMsgPrinter::Close()
  {
    if (!myFile.is_open())
    {
      return;
    }
    Send(TCollection_AsciiString("LOG file has been CLOSED"), Message_Info, true);
    Flush();
    Standard_Mutex::Sentry aLock(myMutex);
    const bool hasFailed = myFile.fail();
    myFile.close();
    if (hasFailed || myFile.fail())
    {
      std::cerr << "Error: writing into log file '" << myPath << "' has failed" << std::endl;
    }
  }
}
