#pragma once

// The reply to the program's message box: Yes or No from a Yes/No box, None from an OK box or
// from a box closed without a button, which callers take as a refusal.
enum class MessageBoxAnswer { None, Yes, No };
