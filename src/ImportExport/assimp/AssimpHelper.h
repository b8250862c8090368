#ifndef AssimpHelper_HeaderFile
#define AssimpHelper_HeaderFile

//! What AssimpReader and its helper program agree on. The helper is started
//! as: zelvora_assimp PARENT_PID FILE. It reads FILE with Assimp and writes
//! the scene in Assimp's binary form ("assbin") to descriptor SceneFd, and
//! Assimp's error or warning text to descriptor TextFd; both are in-memory
//! files of the reader, so nothing reaches the disk.
namespace AssimpHelper
{
  //! The program's file name, beside the application.
  constexpr const char* ProgramName = "zelvora_assimp";

  constexpr int SceneFd = 3;
  constexpr int TextFd = 4;

  //! Exit codes of the helper.
  enum ExitCode : int
  {
    Exit_Scene = 0,       //!< the scene is in SceneFd
    Exit_Usage = 1,       //!< wrong arguments
    Exit_NoScene = 2,     //!< Assimp made no scene; its error is in TextFd
    Exit_ExportFailed = 3, //!< the scene could not be serialised
    Exit_ParentGone = 4,  //!< the reader was gone before the read began
    Exit_WriteFailed = 5  //!< the scene could not be handed over
  };
}

#endif
