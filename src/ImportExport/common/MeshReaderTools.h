#ifndef MeshReaderTools_HeaderFile
#define MeshReaderTools_HeaderFile

#include <FileSentry.h>
#include <MeshData_Tools.h>
#include <UnitsTools.h>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <NCollection_Vec3.hxx>
#include <OSD_Timer.hxx>

#include <cmath>
#include <cstdint>

//! What the program's own mesh readers share: the file-level failures, the
//! throttled progress of text reading and the warnings of coordinates that are not finite.
namespace MeshReaderTools
{
  constexpr int64_t THE_MIB = 1048576;

  //! False, with "File '<path>' is not found!" or "... is empty!", unless the file opened and holds bytes.
  inline bool IsReadable(const FileSentry& theFile, const TCollection_AsciiString& thePath)
  {
    if (!theFile.IsOpen())
      Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' is not found!", Message_Fail);
    else if (theFile.myFileSize < 1)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' is empty!", Message_Fail);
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

  //! Whether every coordinate is a finite number (a coordinate overflowing the float range is infinite).
  inline bool IsFinite(const NCollection_Vec3<float>& thePoint)
  {
    return std::isfinite(thePoint.x()) && std::isfinite(thePoint.y()) && std::isfinite(thePoint.z());
  }

  //! The warnings of what MeshData_Tools::RemoveNonFiniteNodes dropped and
  //! reset, in the name of theReader ("OFF" gives "OFF reader, ...").
  inline void WarnNonFinite(const char* theReader, const MeshData_Tools::NonFiniteReport& theReport)
  {
    if (theReport.NbNodes > 0)
      Message::DefaultMessenger()->Send(TCollection_AsciiString(theReader) + " reader, " + theReport.NbNodes
                                          + " node(s) with NaN or infinite coordinates have been skipped, with "
                                          + theReport.NbElements + " element(s) using them",
                                        Message_Warning);
    if (theReport.NbAttributes > 0)
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString(theReader) + " reader, " + theReport.NbAttributes
          + " normal(s) or texture coordinate(s) with NaN or infinite values have been reset to 0",
        Message_Warning);
  }
}

#endif
