#pragma once

// The cipher library's interface for crypto providers, as exported by SQLCipher 3.x (it ships
// no header for it). Every page of a data file is enciphered and authenticated through one of
// these; the library copies the registered default into each connection's cipher contexts.

extern "C" {

struct sqlcipher_provider {
    int (*activate)(void* ctx);
    int (*deactivate)(void* ctx);
    const char* (*get_provider_name)(void* ctx);
    int (*add_random)(void* ctx, void* buffer, int length);
    int (*random)(void* ctx, void* buffer, int length);
    int (*hmac)(void* ctx, unsigned char* hmac_key, int key_sz, unsigned char* in, int in_sz, unsigned char* in2,
                int in2_sz, unsigned char* out);
    int (*kdf)(void* ctx, const unsigned char* pass, int pass_sz, unsigned char* salt, int salt_sz, int workfactor,
               int key_sz, unsigned char* key);
    int (*cipher)(void* ctx, int mode, unsigned char* key, int key_sz, unsigned char* iv, unsigned char* in,
                  int in_sz, unsigned char* out);
    int (*set_cipher)(void* ctx, const char* cipher_name);
    const char* (*get_cipher)(void* ctx);
    int (*get_key_sz)(void* ctx);
    int (*get_iv_sz)(void* ctx);
    int (*get_block_sz)(void* ctx);
    int (*get_hmac_sz)(void* ctx);
    int (*ctx_copy)(void* target_ctx, void* source_ctx);
    int (*ctx_cmp)(void* c1, void* c2);
    int (*ctx_init)(void** ctx);
    int (*ctx_free)(void** ctx);
    int (*fips_status)(void* ctx);
    const char* (*get_provider_version)(void* ctx);
};

void sqlcipher_activate(void);
int sqlcipher_register_provider(sqlcipher_provider* p);
int sqlcipher_openssl_setup(sqlcipher_provider* p);
void* sqlcipher_malloc(int size);
void sqlcipher_free(void* ptr, int size);

} // extern "C"
