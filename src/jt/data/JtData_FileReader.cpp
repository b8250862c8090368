#include "JtData_FileReader.h"

#include <cmath>

bool JtData_ProgressCountdown::Track(const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                     uint64_t thePosition)
{
  myProgress = theProgress;
  return update(thePosition);
}

bool JtData_ProgressCountdown::update(uint64_t thePosition)
{
  if (myProgress.IsNull())
    return true;
  const double aPos = static_cast<double>(thePosition);
  myProgress->SetValue(aPos);
  const Message_ProgressScale aScale = myProgress->GetScope(1);
  const double aStep = aScale.GetStep();
  double aNext = aScale.GetMax() - aPos;
  if (aStep > 0.0)
    aNext = std::min(aStep - std::fmod(aPos - aScale.GetMin(), aStep), aNext);
  myLeft = aNext > 0.0 ? static_cast<uint64_t>(aNext) : UINT64_MAX;
  return !myProgress->UserBreak();
}

JtData_FileReader::JtData_FileReader(std::istream& theStream, const quorvane::handle<JtData_Model>& theModel,
                                     std::streampos theStart)
: JtData_Reader(theModel),
  myStream(theStream)
{
  if (theStart != std::streampos(-1))
    myStream.seekg(theStart);
}

bool JtData_FileReader::ReadBytes(void* theBuffer, size_t theCount)
{
  myStream.read(static_cast<char*>(theBuffer), static_cast<std::streamsize>(theCount));
  return myCountdown.Account(theCount, myStream.good(), [this] { return GetPosition(); });
}

bool JtData_FileReader::SkipBytes(size_t theCount)
{
  myStream.seekg(static_cast<std::streamoff>(theCount), std::ios_base::cur);
  return myCountdown.Account(theCount, myStream.good(), [this] { return GetPosition(); });
}

uint64_t JtData_FileReader::GetPosition() const
{
  return static_cast<uint64_t>(static_cast<std::streamoff>(myStream.tellg()));
}

bool JtData_FileReader::SetPosition(uint64_t thePosition)
{
  myStream.seekg(static_cast<std::streamoff>(thePosition));
  return true;
}

bool JtData_FileReader::TrackProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return myCountdown.Track(theProgress, GetPosition());
}

JtData_FileWriter::JtData_FileWriter(std::ostream& theStream, const quorvane::handle<JtData_Model>& theModel,
                                     std::streampos theStart)
: JtData_Writer(theModel),
  myStream(theStream)
{
  if (theStart != std::streampos(-1))
    myStream.seekp(theStart);
}

bool JtData_FileWriter::WriteBytes(const void* theBuffer, size_t theCount)
{
  myStream.write(static_cast<const char*>(theBuffer), static_cast<std::streamsize>(theCount));
  return myCountdown.Account(theCount, myStream.good(), [this] { return GetPosition(); });
}

bool JtData_FileWriter::SkipBytes(size_t theCount)
{
  myStream.seekp(static_cast<std::streamoff>(theCount), std::ios_base::cur);
  return myCountdown.Account(theCount, myStream.good(), [this] { return GetPosition(); });
}

uint64_t JtData_FileWriter::GetPosition() const
{
  return static_cast<uint64_t>(static_cast<std::streamoff>(myStream.tellp()));
}

bool JtData_FileWriter::SetPosition(uint64_t thePosition)
{
  myStream.seekp(static_cast<std::streamoff>(thePosition));
  return true;
}

bool JtData_FileWriter::TrackProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return myCountdown.Track(theProgress, GetPosition());
}
