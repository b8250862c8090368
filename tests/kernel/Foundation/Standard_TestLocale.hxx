#ifndef Standard_TestLocale_HeaderFile
#define Standard_TestLocale_HeaderFile

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Tests of locale independence need a locale whose decimal mark is a comma.
// Minimal systems install none, so one is compiled from the C library's
// locale sources into a private directory when needed.
namespace TestLocale
{
  //! Switches the process to a German or French locale for the lifetime of
  //! the object; IsActive() is false when none can be had.
  class CommaLocale
  {
  public:
    CommaLocale() : myPrevious(std::setlocale(LC_ALL, nullptr))
    {
      static const char* const THE_NAMES[] = { "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8" };
      for (const char* aName : THE_NAMES)
      {
        if (std::setlocale(LC_ALL, aName) != nullptr)
        {
          myIsActive = true;
          return;
        }
      }
      const std::string aDir = privateLocaleDir();
      if (!aDir.empty())
      {
        ::setenv("LOCPATH", aDir.c_str(), 1);
        myIsActive = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
      }
    }

    ~CommaLocale() { std::setlocale(LC_ALL, myPrevious.c_str()); }

    bool IsActive() const { return myIsActive; }

  private:
    // The compiled locale lives in a temporary directory removed at exit.
    struct PrivateDir
    {
      std::string Path;
      PrivateDir()
      {
        const std::filesystem::path aDir =
          std::filesystem::temp_directory_path() / ("zelvora-locale-" + std::to_string(::getpid()));
        std::error_code anError;
        std::filesystem::create_directories(aDir, anError);
        const std::string aCommand = "localedef -i de_DE -f UTF-8 '" + (aDir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (!anError && std::system(aCommand.c_str()) == 0 && std::filesystem::exists(aDir / "de_DE.UTF-8"))
          Path = aDir.string();
        else
          std::filesystem::remove_all(aDir, anError);
      }
      ~PrivateDir()
      {
        std::error_code anError;
        if (!Path.empty())
          std::filesystem::remove_all(Path, anError);
      }
    };

    static std::string privateLocaleDir()
    {
      static const PrivateDir THE_DIR;
      return THE_DIR.Path;
    }

  private:
    std::string myPrevious;
    bool        myIsActive = false;
  };
}

#endif
