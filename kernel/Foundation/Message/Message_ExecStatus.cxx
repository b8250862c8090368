#include <Message_ExecStatus.hxx>

#include <array>
#include <string>

Standard_CString Message_ExecStatus::StatusName(const Message_Status theStatus)
{
  // Built once; static initialisation is thread-safe.
  static const std::array<std::string, NbStatuses + 1> THE_NAMES = []() {
    std::array<std::string, NbStatuses + 1> aNames;
    static const char* const THE_KINDS[4] = { "Done", "Warn", "Alarm", "Fail" };
    aNames[0] = "None";
    for (Standard_Integer anIndex = FirstStatus; anIndex < LastStatus; ++anIndex)
    {
      aNames[anIndex] = std::string(THE_KINDS[(anIndex - 1) / StatusesPerType])
                      + std::to_string((anIndex - 1) % StatusesPerType + 1);
    }
    return aNames;
  }();
  return THE_NAMES[StatusIndex(theStatus)].c_str();
}
