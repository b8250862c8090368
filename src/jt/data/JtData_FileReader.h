#ifndef JtData_FileReader_HeaderFile
#define JtData_FileReader_HeaderFile

#include "JtData_Writer.h"

#include <Message_ProgressIndicator.hxx>

#include <istream>
#include <ostream>

//! Counts bytes down to the next progress update of a file channel, so that
//! a read or write touches the indicator only when the countdown runs out.
class JtData_ProgressCountdown
{
public:
  //! Keeps theProgress and updates it at once at thePosition.
  bool Track(const quorvane::handle<Message_ProgressIndicator>& theProgress, uint64_t thePosition);
  //! After a transfer of theCount bytes on a stream that is theIsGood:
  //! false on a failed stream or a user stop seen at an update. The
  //! position is asked of thePosition only at an update: telling a file
  //! stream's position is a system call, too dear for every small transfer.
  template <typename Position> bool Account(size_t theCount, bool theIsGood, const Position& thePosition)
  {
    if (theCount < myLeft)
    {
      myLeft -= theCount;
      return theIsGood;
    }
    return theIsGood && update(thePosition());
  }

private:
  bool update(uint64_t thePosition);

  quorvane::handle<Message_ProgressIndicator> myProgress;
  uint64_t myLeft = UINT64_MAX;
};

//! Bytes from an input stream (a JT file, or the file's bytes in memory).
class JtData_FileReader : public JtData_Reader
{
public:
  //! Positions theStream at theStart unless theStart is -1.
  JtData_FileReader(std::istream& theStream, const quorvane::handle<JtData_Model>& theModel,
                    std::streampos theStart = std::streampos(-1));

  bool ReadBytes(void* theBuffer, size_t theCount) override;
  bool SkipBytes(size_t theCount) override;
  uint64_t GetPosition() const override;
  bool SetPosition(uint64_t thePosition) override;

  //! Keeps theProgress and updates it; false when the user asked to stop.
  bool TrackProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  std::istream& myStream;
  JtData_ProgressCountdown myCountdown;
};

//! Bytes into an output stream, with the same progress rule.
class JtData_FileWriter : public JtData_Writer
{
public:
  JtData_FileWriter(std::ostream& theStream, const quorvane::handle<JtData_Model>& theModel,
                    std::streampos theStart = std::streampos(-1));

  bool WriteBytes(const void* theBuffer, size_t theCount) override;
  uint64_t GetPosition() const override;
  bool SetPosition(uint64_t thePosition) override;
  bool SkipBytes(size_t theCount);

  bool TrackProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  std::ostream& myStream;
  JtData_ProgressCountdown myCountdown;
};

#endif
