// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A password or PIN kept as libsodium's Argon2id string: the salt and the costs travel inside
// the hash, so a hash made today is checked by a later version with other costs. The secret
// itself is never kept; the buffers that held it are wiped.
class PasswordHash
{
public:
    // The hash of secret, in libsodium's printable form ("$argon2id$…"); empty when the library
    // could not make one (out of memory), which the caller reports as a failure to save.
    static QString make(const QString &secret);
    // Whether secret is the one hash was made from. A hash that is empty or not of this form
    // matches nothing.
    static bool matches(const QString &hash, const QString &secret);
    // Whether hash is one that make() gives (the form, not the secret).
    static bool isHash(const QString &hash);
};
