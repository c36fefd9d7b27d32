// The export of KvFtp.dll.
#pragma once

// Fetches one file from port 21 of the server, logged in as "anonymous". Returns 0, or -1 when it
// fails: the local file is then as it was, and a transfer that failed has been shown to the user.
extern "C" int KVFTP_get(const char* localPath, const char* server, const char* remotePath);
