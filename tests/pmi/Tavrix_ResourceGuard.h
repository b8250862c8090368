// The PMI font resource variable of the tests, put back as it was.
#ifndef Tavrix_ResourceGuard_HeaderFile
#define Tavrix_ResourceGuard_HeaderFile

#include <cstdlib>
#include <string>

//! Restores "CSF_PMIResource" on leaving.
class Tavrix_ResourceGuard
{
public:
  Tavrix_ResourceGuard()
  {
    const char* aValue = std::getenv("CSF_PMIResource");
    myIsSet = aValue != nullptr;
    mySaved = myIsSet ? aValue : "";
  }
  ~Tavrix_ResourceGuard()
  {
    if (myIsSet)
      ::setenv("CSF_PMIResource", mySaved.c_str(), 1);
    else
      ::unsetenv("CSF_PMIResource");
  }
  Tavrix_ResourceGuard(const Tavrix_ResourceGuard&) = delete;
  Tavrix_ResourceGuard& operator=(const Tavrix_ResourceGuard&) = delete;

private:
  bool myIsSet = false;
  std::string mySaved;
};

#endif
