#ifndef MeshReaderTools_HeaderFile
#define MeshReaderTools_HeaderFile

#include <FileSentry.h>
#include <UnitsTools.h>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <NCollection_Vec3.hxx>
#include <OSD_Timer.hxx>

#include <cstdint>

//! What the program's own mesh readers share: the file-level failures, the
//! throttled progress of text reading and the reset of NaN coordinates.
namespace MeshReaderTools
{
  constexpr int64_t THE_MIB = 1048576;

  inline void SendFail(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Fail);
  }

  inline void SendWarning(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Warning);
  }

  //! False, with "File '<path>' is not found!" or "... is empty!", unless the file opened and holds bytes.
  inline bool IsReadable(const FileSentry& theFile, const TCollection_AsciiString& thePath)
  {
    if (!theFile.IsOpen())
      SendFail(TCollection_AsciiString("File '") + thePath + "' is not found!");
    else if (theFile.myFileSize < 1)
      SendFail(TCollection_AsciiString("File '") + thePath + "' is empty!");
    return theFile.IsOpen() && theFile.myFileSize >= 1;
  }

  //! The file unit of a reader's unit option in metres, or -1 (no scaling) for the undefined unit.
  inline double FileLengthUnit(const char* theOption)
  {
    const LengthUnit aUnit = UnitsTools::StaticOptionUnits(theOption);
    return aUnit == LengthUnit_UNDEFINED ? -1.0 : UnitsTools::UnitsScaleFactor(aUnit, LengthUnit_M);
  }

  //! Progress of a text reader in whole MiB of the file, told to the
  //! indicator (and the user break asked for) at most once a second.
  class TextProgress
  {
  public:
    TextProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress, const char* theName,
                 const int64_t theFileSize)
    : mySentry(theProgress, theName, 0.0, double(theFileSize / THE_MIB), 1.0),
      myMiBDone(0),
      myNbCalls(0)
    {
      myTimer.Start();
    }

    //! False on a user break. Cheap between the checks: the clock is read every 64th call only.
    bool More(FILE* theFile)
    {
      if ((++myNbCalls & 63) != 0 || myTimer.ElapsedTime() <= 1.0)
        return true;
      if (mySentry.UserBreak())
        return false;
      const int64_t aMiB = int64_t(::ftello(theFile)) / THE_MIB;
      if (aMiB > myMiBDone)
      {
        mySentry.Next(double(aMiB - myMiBDone));
        myMiBDone = aMiB;
      }
      myTimer.Reset();
      myTimer.Start();
      return true;
    }

    //! Moves the progress to its end.
    void Finish() { mySentry.Relieve(); }

  private:
    Message_ProgressSentry mySentry;
    OSD_Timer myTimer;
    int64_t myMiBDone;
    unsigned int myNbCalls;
  };

  //! Replaces the coordinates that are not numbers by 0; true when there were any.
  inline bool ResetNaN(NCollection_Vec3<float>& thePoint)
  {
    bool hasNaN = false;
    for (int aCoord = 0; aCoord < 3; ++aCoord)
    {
      if (thePoint[aCoord] != thePoint[aCoord])
      {
        thePoint[aCoord] = 0.0f;
        hasNaN = true;
      }
    }
    return hasNaN;
  }
}

#endif
