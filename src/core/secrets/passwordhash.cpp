// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordhash.h"

#include <QByteArray>
#include <sodium.h>

namespace {

bool ready()
{
    // sodium_init() is safe to call again, from any thread; below zero it could not start.
    static const bool started = sodium_init() >= 0;
    return started;
}

// The secret as UTF-8 in a buffer wiped when it goes.
class SecretBytes
{
public:
    explicit SecretBytes(const QString &secret)
        : m_bytes(secret.toUtf8())
    {
    }
    ~SecretBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace

QString PasswordHash::make(const QString &secret)
{
    if (!ready())
        return {};
    const SecretBytes bytes(secret);
    char hash[crypto_pwhash_STRBYTES] = {};
    // The interactive costs: a sign-in waits a fraction of a second, on a lab's oldest PC too.
    if (crypto_pwhash_str_alg(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool PasswordHash::matches(const QString &hash, const QString &secret)
{
    if (!ready() || !isHash(hash))
        return false;
    const QByteArray stored = hash.toLatin1();
    const SecretBytes bytes(secret);
    return crypto_pwhash_str_verify(stored.constData(), bytes.data(), bytes.size()) == 0;
}

bool PasswordHash::isHash(const QString &hash)
{
    return hash.startsWith(QLatin1String("$argon2id$")) && hash.size() < crypto_pwhash_STRBYTES;
}
