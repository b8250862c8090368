// Reads any bytes as a STEP exchange file. A file read is written and read
// again: the second reading must succeed, without fails, with as many
// instances, and writing it again must give the same bytes.
#include <StepData_StepReader.hxx>
#include <StepData_StepWriter.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  std::istringstream anInput(std::string(reinterpret_cast<const char*>(theData), theSize));
  const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  if (StepData_StepReader::Read(anInput, aModel, aCheck) != 0)
  {
    if (aCheck->NbFails() == 0)
      std::abort();
    return 0;
  }
  std::ostringstream aFirst;
  if (!StepData_StepWriter::Write(aModel, aFirst))
    std::abort();
  std::istringstream aWritten(aFirst.str());
  const quorvane::handle<StepData_StepModel> aBack = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aBackCheck = new Interface_Check();
  if (StepData_StepReader::Read(aWritten, aBack, aBackCheck) != 0 || aBackCheck->NbFails() != 0
      || aBack->NbEntities() != aModel->NbEntities())
    std::abort();
  std::ostringstream aSecond;
  if (!StepData_StepWriter::Write(aBack, aSecond) || aSecond.str() != aFirst.str())
    std::abort();
  return 0;
}
