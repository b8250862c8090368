#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <iostream>

namespace
{
  //! Quick check that the kernel's basic services work in this build.
  int selfCheck()
  {
    try
    {
      throw Standard_OutOfRange("self-check");
    }
    catch (const Standard_Failure& theFailure)
    {
      if (!theFailure.IsKind(QRV_TYPE(Standard_DomainError)))
      {
        std::cerr << "Kernel self-check failed: run-time types\n";
        return 1;
      }
    }
    std::cout << "Kernel self-check passed.\n";
    return 0;
  }
}

int main(int theArgc, char** theArgv)
{
  if (theArgc > 1 && (std::strcmp(theArgv[1], "--help") == 0 || std::strcmp(theArgv[1], "-h") == 0))
  {
    std::cout << "Usage: zelvora [--help] [--self-check]\n"
                 "Only the kernel self-check is part of this build.\n";
    return 0;
  }
  return selfCheck();
}
